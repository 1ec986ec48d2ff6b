// The crash reporter with its real pending-report file and settings store: consent and
// its period, what is kept and for how long, and, against a real HTTPS server on
// loopback port 443, what is sent and what each answer does. Port 443 needs root:
// without it the upload cases are skipped.
#include "crashreporting/CrashReporter.h"

#include "core/SettingsStore.h"

#include "CrashReportPrinting.h"
#include "support/HttpsServer.h"
#include "support/ScriptedCrashDiagnostics.h"
#include "support/TestEnvironment.h"
#include "support/UnprivilegedFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace tolvi {
namespace {

using namespace std::chrono_literals;
using Key = SettingsStore::Key;
using test::crashAt;
using test::FileServer;
using test::payloadOf;
using test::waitUntil;

// The path the test server routes and counts; toServer builds the endpoint from it and posts()
// counts requests to it.
const QString endpointPath = QStringLiteral("/diagnostics/crash");

// Each test gets its own temporary folder holding the settings file and the pending-report file, a
// scripted diagnostics source and a clock the test sets; the reporter is built on demand, so a
// test can arrange files and settings first.
class CrashReporterTest : public testing::Test {
protected:
    // Builds a reporter without starting it and keeps it in reporter, replacing any earlier one.
    CrashReporter &make(CrashReporterConfiguration configuration = {})
    {
        // An empty storageFile means the fixture's path, so a test can pass a configuration that
        // sets only the endpoint or TLS.
        if (configuration.storageFile.isEmpty())
            configuration.storageFile = storage;
        // The lambda captures this rather than a copy of clock, so a test that moves clock later
        // moves the reporter's time too.
        configuration.now = [this] { return clock; };
        reporter = std::make_unique<CrashReporter>(settings, diagnostics, std::move(configuration));
        return *reporter;
    }

    // Tests that need deliveries from diagnostics use this; tests of what construction does with
    // the settings and the file use make() alone.
    CrashReporter &started(CrashReporterConfiguration configuration = {})
    {
        CrashReporter &made = make(std::move(configuration));
        made.start();
        return made;
    }

    // Consent since now, with these crashes delivered one payload each and taken in.
    CrashReporter &consentedWith(std::initializer_list<qint64> offsets, CrashReporterConfiguration configuration = {})
    {
        // Consent and its start date are stored before the reporter exists, so construction
        // already finds them.
        settings.setBoolean(Key::anonymousCrashReportsEnabled, true);
        settings.setDate(Key::anonymousCrashReportsConsentSince, clock);
        // Each offset becomes its own payload dated at clock, the same instant the consent period
        // begins, so every one of them falls inside it.
        for (const qint64 offset : offsets)
            diagnostics.payloads.append(payloadOf(clock, {offset}));
        CrashReporter &made = started(std::move(configuration));
        // The deliveries reach the reporter through the event loop.
        QCoreApplication::sendPostedEvents();
        return made;
    }

    // Gives nullopt both when the file is missing and when it does not decode, so a comparison
    // with a state fails in either case.
    std::optional<CrashReporterState> stored() const
    {
        QFile file(storage);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return decodeCrashReporterState(file.readAll());
    }

    // Drops the creation dates, so tests compare only which reports are pending and in what order.
    static QList<CrashReport> reportsOf(const CrashReporterState &state)
    {
        QList<CrashReport> reports;
        for (const auto &entry : state.pending)
            reports.append(entry.report);
        return reports;
    }

    // Declared first, so it exists before the paths below are built from it and is destroyed after
    // every other member.
    QTemporaryDir folder;
    QString settingsFile = folder.filePath(QStringLiteral("config/Tolvi.conf"));
    // This store reads and writes settingsFile; one test makes that file read-only to see what a
    // failed write does.
    SettingsStore settings{settingsFile};
    // Tests fill payloads before starting the reporter and read collections and discards
    // afterwards.
    test::ScriptedCrashDiagnostics diagnostics;
    QString storage = folder.filePath(QStringLiteral("data/Tolvi/crash-reports.json"));
    // A fixed UTC instant; tests move it with addSecs or addDays to date entries before or after
    // now.
    QDateTime clock = QDateTime(QDate(2026, 12, 13), QTime(9, 30), Qt::UTC);
    // The last member, so the reporter is destroyed before the settings and diagnostics it was
    // given.
    std::unique_ptr<CrashReporter> reporter;
};

// Reporting is on but no date is stored, so construction itself records the current clock as the
// period's start and writes an empty file.
TEST_F(CrashReporterTest, ConsentAtLaunchWithoutADateStartsItsPeriodThen)
{
    settings.setBoolean(Key::anonymousCrashReportsEnabled, true);
    const CrashReporter &made = make();
    EXPECT_TRUE(made.isEnabled());
    EXPECT_EQ(made.consentSince(), clock);
    EXPECT_EQ(settings.date(Key::anonymousCrashReportsConsentSince), clock);
    EXPECT_EQ(stored(), CrashReporterState{}) << "the file exists while reporting is on";
    // Only the owner may read or write the file; ReadUser and WriteUser appear as well because the
    // test process owns it.
    EXPECT_EQ(QFileInfo(storage).permissions(),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
}

// One crash is taken in under consent; the test then opts out, opts in again and counts the
// isEnabledChanged signals.
TEST_F(CrashReporterTest, TurningReportingOffEndsThePeriodAndDeletesWhatWasPending)
{
    CrashReporter &made = consentedWith({4096});
    ASSERT_EQ(reportsOf(*stored()), QList<CrashReport>{crashAt(4096)});
    EXPECT_EQ(diagnostics.collections, 1);
    int announced = 0;
    QObject::connect(&made, &CrashReporter::isEnabledChanged, [&] { ++announced; });

    made.setEnabled(false);
    EXPECT_FALSE(settings.boolean(Key::anonymousCrashReportsEnabled));
    EXPECT_FALSE(settings.contains(Key::anonymousCrashReportsConsentSince));
    EXPECT_EQ(made.consentSince(), std::nullopt);
    EXPECT_TRUE(made.state().pending.isEmpty());
    // The file itself is removed, not rewritten as empty.
    EXPECT_FALSE(QFile::exists(storage));
    EXPECT_EQ(diagnostics.discards, 1) << "crashes recorded under this consent go too";
    EXPECT_FALSE(made.cleanupFailed());

    // Moving the clock a minute shows that a renewed consent gets a new date rather than its old
    // one.
    clock = clock.addSecs(60);
    made.setEnabled(true);
    EXPECT_EQ(settings.date(Key::anonymousCrashReportsConsentSince), clock) << "a new period";
    // One signal for the opt-out and one for the opt-in; the repeated call below changes nothing.
    EXPECT_EQ(announced, 2);
    made.setEnabled(true);
    EXPECT_EQ(announced, 2) << "no change, nothing announced";
}

// Without consent, both a stored pending report and a waiting payload are dropped: the file is
// deleted, diagnostics are told to discard and nothing is collected.
TEST_F(CrashReporterTest, WithoutConsentNothingIsCollectedAndTheFileIsDeletedAtLaunch)
{
    test::writeFile(storage, encodeCrashReporterState({{{crashAt(1), clock}}, {}}));
    diagnostics.payloads.append(payloadOf(clock, {1}));
    const CrashReporter &made = started();
    EXPECT_FALSE(QFile::exists(storage));
    EXPECT_EQ(diagnostics.collections, 0);
    EXPECT_EQ(diagnostics.discards, 1);
    EXPECT_TRUE(made.state().pending.isEmpty());
}

TEST_F(CrashReporterTest, AFileThatCannotBeDeletedIsShownUntilADeletionSucceeds)
{
    // The pending-file path becomes a folder holding another folder, which deleting it as a file
    // cannot remove.
    QDir().mkpath(storage + QStringLiteral("/in-the-way"));
    EXPECT_TRUE(make().cleanupFailed());
    QDir(storage).removeRecursively();
    // make() builds a new reporter, which tries the deletion again at construction.
    EXPECT_FALSE(make().cleanupFailed()) << "the next launch tries again";
}

// A settings file that can be read but not written: turning reporting off holds,
// turning it on leaves it off, and the next start, which still finds the old consent in
// the file, is off.
TEST_F(CrashReporterTest, AConsentThatCannotBeStoredIsNone)
{
    CrashReporter &made = consentedWith({4096});
    ASSERT_TRUE(made.isEnabled());
    int announced = 0;
    QObject::connect(&made, &CrashReporter::isEnabledChanged, [&] { ++announced; });
    // An ordinary user may enter the folders and delete the pending reports, and is
    // refused the settings' writes.
    const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    // Others may read and enter the folder and data, and may also write the pending file's own
    // folder, so the unprivileged process below can delete the pending file.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), open));
    ASSERT_TRUE(QFile::setPermissions(folder.filePath(QStringLiteral("data")), open));
    ASSERT_TRUE(QFile::setPermissions(QFileInfo(storage).path(), open | QFile::WriteOther));
    // A read-only settings file makes the store's writes fail.
    ASSERT_TRUE(test::setReadOnly(settingsFile, true));
    {
        // UnprivilegedFiles lives only inside this block, so only the setEnabled call runs under
        // it.
        const test::UnprivilegedFiles unprivileged;
        made.setEnabled(false);
    }
    // The opt-out takes effect in memory, and the store keeps the change unsaved.
    EXPECT_FALSE(made.isEnabled());
    EXPECT_TRUE(settings.hasUnsavedChanges());
    EXPECT_FALSE(QFile::exists(storage)) << "pending reports go at once";
    ASSERT_TRUE(test::readFile(settingsFile).contains("anonymousCrashReportsEnabled=true")) << "the file is as it was";

    // The next start reads that file, which it cannot write either.
    const QString nextStart = folder.filePath(QStringLiteral("next/Tolvi.conf"));
    // A copy of the unwritable settings serves as the next launch's file: it still reads enabled,
    // yet storedConsent refuses it and a reporter built on it starts off.
    test::writeFile(nextStart, test::readFile(settingsFile));
    ASSERT_TRUE(test::setReadOnly(nextStart, true));
    {
        const test::UnprivilegedFiles unprivileged;
        SettingsStore stored(nextStart);
        EXPECT_TRUE(stored.boolean(Key::anonymousCrashReportsEnabled));
        EXPECT_FALSE(CrashReporter::storedConsent(stored));
        // A pending file of its own keeps this reporter apart from made's file.
        const CrashReporter restarted(stored, diagnostics, {folder.filePath(QStringLiteral("next/crash-reports.json"))});
        EXPECT_FALSE(restarted.isEnabled());
    }
    ASSERT_TRUE(test::setReadOnly(nextStart, false));

    {
        const test::UnprivilegedFiles unprivileged;
        made.setEnabled(true);
    }
    EXPECT_FALSE(made.isEnabled()) << "consent that cannot be stored is not given";
    EXPECT_FALSE(settings.boolean(Key::anonymousCrashReportsEnabled));
    EXPECT_FALSE(settings.contains(Key::anonymousCrashReportsConsentSince));
    // One signal came from the opt-out and one from the refused opt-in, which leaves the reporter
    // off.
    EXPECT_EQ(announced, 2) << "the switch snaps back";
    EXPECT_EQ(diagnostics.collections, 1) << "no subscription for it";

    // With the file writable again the same call succeeds, and nothing is left unsaved in the
    // store.
    ASSERT_TRUE(test::setReadOnly(settingsFile, false));
    made.setEnabled(true);
    EXPECT_TRUE(made.isEnabled());
    EXPECT_FALSE(settings.hasUnsavedChanges());
    EXPECT_TRUE(test::readFile(settingsFile).contains("anonymousCrashReportsEnabled=true"));
}

// Crash 1 is dated a second before the period and is dropped; crash 2 repeated within a payload
// and crash 3 repeated across payloads are each stored once; crash 7 is already among the sent
// records and is dropped; crash 4 comes five seconds in and is kept.
TEST_F(CrashReporterTest, CrashesAreStoredOnceAndOnlyFromTheConsentPeriod)
{
    settings.setBoolean(Key::anonymousCrashReportsEnabled, true);
    settings.setDate(Key::anonymousCrashReportsConsentSince, clock);
    // Crash 7 recorded as already sent, so its later delivery is not stored.
    const QString deliveredBefore = fingerprint(crashAt(7));
    test::writeFile(storage, encodeCrashReporterState({{}, {{deliveredBefore, clock}}}));
    diagnostics.payloads = {payloadOf(clock.addSecs(-1), {1}), payloadOf(clock, {2, 2, 3}), payloadOf(clock, {3, 7}),
                            payloadOf(clock.addSecs(5), {4})};
    CrashReporter &made = started();
    // The deliveries arrive through the event loop, so the test waits instead of reading the state
    // at once.
    ASSERT_TRUE(waitUntil([&] { return made.state().pending.size() == 3; }));
    EXPECT_EQ(reportsOf(made.state()), (QList<CrashReport>{crashAt(2), crashAt(3), crashAt(4)}));
    EXPECT_EQ(reportsOf(*stored()), reportsOf(made.state()));
    // The sent record found in the file is kept.
    EXPECT_EQ(made.state().sent.size(), 1);
}

// Twelve crashes arrive, numbered 1 to 12; with ten kept the two oldest go, so 3 comes first and
// 12 last.
TEST_F(CrashReporterTest, TheNewestTenAreKept)
{
    settings.setBoolean(Key::anonymousCrashReportsEnabled, true);
    settings.setDate(Key::anonymousCrashReportsConsentSince, clock);
    diagnostics.payloads = {payloadOf(clock, {1, 2, 3, 4, 5, 6}), payloadOf(clock, {7, 8, 9, 10, 11, 12})};
    CrashReporter &made = started();
    // The wait is for crash 12 rather than for a size of ten, because the size already reaches ten
    // at crash 10, before the second payload is done.
    ASSERT_TRUE(waitUntil([&] { return !made.state().pending.isEmpty() && made.state().pending.last().report == crashAt(12); }));
    ASSERT_EQ(made.state().pending.size(), 10);
    EXPECT_EQ(made.state().pending.first().report, crashAt(3));
}

// With consent from thirty days back: a report dated seven days and one second ago goes, one
// exactly seven days old stays, one dated a second after now goes, and the invalid report goes;
// among the sent records the one eight days old and the one named short go.
TEST_F(CrashReporterTest, AtLaunchOldFutureAndInvalidEntriesGo)
{
    settings.setBoolean(Key::anonymousCrashReportsEnabled, true);
    settings.setDate(Key::anonymousCrashReportsConsentSince, clock.addDays(-30));
    CrashReport invalid = crashAt(5);
    // An architecture the reporter rejects, so this entry is well-formed JSON and still fails the
    // check.
    invalid.architecture = QStringLiteral("mips");
    const QString print = QString(64, QLatin1Char('b'));
    test::writeFile(storage, encodeCrashReporterState(
                                 {{{crashAt(1), clock.addDays(-7).addSecs(-1)},
                                   {crashAt(2), clock.addDays(-7)},
                                   {crashAt(3), clock.addSecs(1)},
                                   {invalid, clock},
                                   {crashAt(4), clock}},
                                  {{print, clock.addDays(-8)}, {print, clock}, {QStringLiteral("short"), clock}}}));
    const CrashReporter &made = make();
    EXPECT_EQ(reportsOf(made.state()), (QList<CrashReport>{crashAt(2), crashAt(4)}));
    EXPECT_EQ(made.state().sent, (QList<CrashReporterState::Sent>{{print, clock}}));
    // The pruning is written back, so the file matches the state in memory.
    EXPECT_EQ(stored(), made.state());
}

// A file of exactly maximumFileBytes is read; one byte more and it is not read and is overwritten
// with the empty state.
TEST_F(CrashReporterTest, AFileOverTheLimitIsNotReadAndIsReplaced)
{
    settings.setBoolean(Key::anonymousCrashReportsEnabled, true);
    settings.setDate(Key::anonymousCrashReportsConsentSince, clock);
    const QByteArray content = encodeCrashReporterState({{{crashAt(1), clock}}, {}});
    for (const qint64 size : {CrashReporter::maximumFileBytes, CrashReporter::maximumFileBytes + 1}) {
        // JSON may end in white space, so the same state fills the file to any size.
        test::writeFile(storage, content + QByteArray(size - content.size(), ' '));
        const CrashReporter &made = make();
        EXPECT_EQ(made.state().pending.size(), size == CrashReporter::maximumFileBytes ? 1 : 0) << size;
        EXPECT_EQ(stored(), made.state()) << size;
    }
}

// isUploadEndpoint is checked on its own first; then a reporter given a plain HTTP endpoint is
// seen to upload nothing and to keep its report.
TEST_F(CrashReporterTest, OnlyAnHttpsEndpointOnPort443WithoutExtrasIsSentTo)
{
    // Only the plain address and the one with port 443 written out pass; a different scheme or
    // port, a query, a fragment, a user name or password, or no host at all is refused.
    const struct {
        const char *endpoint;
        bool accepted;
    } cases[] = {
        {"https://crash.tolvi.org/diagnostics/crash", true},
        {"https://crash.tolvi.org:443/diagnostics/crash", true},
        {"", false},
        {"http://crash.tolvi.org/diagnostics/crash", false},
        {"https://crash.tolvi.org:8443/diagnostics/crash", false},
        {"https://crash.tolvi.org/diagnostics/crash?id=1", false},
        {"https://crash.tolvi.org/diagnostics/crash#top", false},
        {"https://reporter@crash.tolvi.org/diagnostics/crash", false},
        {"https://:secret@crash.tolvi.org/diagnostics/crash", false},
        {"https:///diagnostics/crash", false},
    };
    for (const auto &example : cases) {
        EXPECT_EQ(CrashReporter::isUploadEndpoint(QUrl(QString::fromUtf8(example.endpoint))), example.accepted)
            << example.endpoint;
    }
    CrashReporterConfiguration plainHttp;
    plainHttp.endpoint = QUrl(QStringLiteral("http://127.0.0.1/diagnostics/crash"));
    const CrashReporter &made = consentedWith({1}, plainHttp);
    EXPECT_FALSE(made.isUploading());
    EXPECT_EQ(made.state().pending.size(), 1) << "kept until it expires";
}

// Uploads to a server on port 443 of a loopback address of this process's own.
class CrashUploadTest : public CrashReporterTest {
protected:
    // The server address keeps 127 as its top byte and takes its lower 24 bits from the process
    // id, so test processes running side by side listen on different loopback addresses.
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "a server on port 443 needs root";
        const auto pid = quint32(::getpid());
        server = std::make_unique<test::HttpsServer>(
            QHostAddress(quint32(127) << 24 | (pid & 0xFFFFFF)), quint16(443));
    }

    // Points the reporter at the test server with the client TLS configuration that server
    // supplies; the default delay keeps retry tests short, and tests pass an hour to rule out a
    // retry while they watch.
    CrashReporterConfiguration toServer(std::chrono::milliseconds retryDelay = 50ms) const
    {
        CrashReporterConfiguration configuration;
        configuration.endpoint = server->url(endpointPath);
        configuration.tls = server->clientConfiguration();
        configuration.retryDelay = retryDelay;
        return configuration;
    }

    // Counts requests to the endpoint path only, so a request to a redirect target does not count.
    int posts() const { return server->requests(endpointPath); }

    std::unique_ptr<test::HttpsServer> server;
};

// A 202 answer delivers both reports, each in its own POST, and their fingerprints move to sent;
// with an hour-long retry delay, two deliveries show that no wait comes between them.
TEST_F(CrashUploadTest, AcceptedReportsAreSentOneAfterAnotherAndRemembered)
{
    // The answer sets a cookie, so the check below can show that none is sent back.
    server->route(endpointPath, FileServer::Route{202, {}, {{"Set-Cookie", "visit=1"}}});
    CrashReporter &made = consentedWith({1, 2}, toServer(1h));
    ASSERT_TRUE(waitUntil([&] { return !made.isUploading(); }));
    EXPECT_TRUE(made.state().pending.isEmpty());
    ASSERT_EQ(made.state().sent.size(), 2) << "no pause between deliveries";
    EXPECT_EQ(made.state().sent.first().fingerprint, fingerprint(crashAt(1)));
    EXPECT_EQ(stored(), made.state());

    ASSERT_EQ(server->received().size(), 2);
    for (const FileServer::Request &request : server->received()) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.header("Content-Type"), "application/json");
        EXPECT_EQ(request.header("Cache-Control"), "no-store");
        EXPECT_EQ(request.header("User-Agent"), "Tolvi-Crash-Reporter");
        EXPECT_EQ(request.header("Accept-Language"), "en");
        EXPECT_EQ(request.header("Cookie"), QByteArray()) << "no cookie is kept";
    }
    // The bodies arrive in pending order: crash 1 first, then crash 2.
    EXPECT_EQ(server->received().first().body, encodeForUpload(crashAt(1)));
    EXPECT_EQ(server->received().last().body, encodeForUpload(crashAt(2)));

    diagnostics.payloads.append(payloadOf(clock, {1}));
    made.setEnabled(false);
    made.setEnabled(true);
    EXPECT_TRUE(made.state().pending.isEmpty());
}

// A 400 or 404 ends the report after one try without recording it as sent; 429, 500, 200 and 301
// keep it pending and try it again.
TEST_F(CrashUploadTest, EachAnswerKeepsTheReportForLaterOrEndsIt)
{
    const struct {
        int status;
        bool kept;
    } cases[] = {{400, false}, {404, false}, {429, true}, {500, true}, {200, true}, {301, true}};
    for (const auto &example : cases) {
        FileServer::Route answer{example.status, "no", {}};
        // The 301 points to another path on the same server, so following it would show up as a
        // request there.
        if (example.status == 301)
            answer.headers.append({"Location", server->url(QStringLiteral("/elsewhere")).toEncoded()});
        server->route(endpointPath, answer);
        const int before = posts();
        // The status doubles as the crash offset, giving each case a report of its own.
        CrashReporter &made = consentedWith({example.status}, toServer());
        if (example.kept) {
            // A second post to the endpoint shows a retry after the short default delay.
            ASSERT_TRUE(waitUntil([&] { return posts() >= before + 2; })) << example.status << " is tried again";
            EXPECT_EQ(made.state().pending.size(), 1) << example.status;
            EXPECT_TRUE(made.state().sent.isEmpty()) << example.status;
            EXPECT_EQ(server->requests(QStringLiteral("/elsewhere")), 0) << "a redirection is never followed";
        } else {
            ASSERT_TRUE(waitUntil([&] { return !made.isUploading(); })) << example.status;
            EXPECT_EQ(posts(), before + 1) << example.status;
            EXPECT_TRUE(made.state().pending.isEmpty()) << example.status;
            EXPECT_TRUE(made.state().sent.isEmpty()) << example.status << " is not recorded as sent";
        }
        // Opting out deletes the pending file, and destroying the reporter stops its retries, so
        // the next case starts fresh and counts only its own posts.
        made.setEnabled(false);
        reporter.reset();
    }
}

// A 503 answer with an hour's retry delay leaves the reporter waiting after one post; the opt-out
// ends that wait, and opting in again finds nothing pending to send.
TEST_F(CrashUploadTest, TurningReportingOffDuringTheWaitEndsTheUploads)
{
    server->route(endpointPath, FileServer::respond(503, "busy"));
    CrashReporter &made = consentedWith({1}, toServer(1h));
    ASSERT_TRUE(waitUntil([&] { return posts() == 1; }));
    EXPECT_TRUE(made.isUploading()) << "waiting";
    made.setEnabled(false);
    EXPECT_FALSE(made.isUploading());
    made.setEnabled(true);
    EXPECT_FALSE(made.isUploading()) << "nothing is pending";
    // No second post within 300 ms shows the waiting retry is gone.
    EXPECT_FALSE(waitUntil([&] { return posts() > 1; }, 300ms));
}

TEST_F(CrashUploadTest, AReporterDestroyedDuringAnUploadEndsIt)
{
    // The answer's body comes slowly, so the upload is still running when the reporter goes.
    server->route(endpointPath, FileServer::respond(202, QByteArray(256 * 1024, 'x'), -1, 200));
    // The reporter is destroyed while the answer's body is still arriving; no further post may
    // follow.
    const CrashReporter &made = consentedWith({1}, toServer());
    ASSERT_TRUE(waitUntil([&] { return posts() == 1; }));
    EXPECT_TRUE(made.isUploading());
    reporter.reset();
    EXPECT_FALSE(waitUntil([&] { return posts() > 1; }, 300ms));
}

TEST_F(CrashUploadTest, ANetworkFailureKeepsTheReportAndTriesAgain)
{
    // No server listens at that host, so the request fails instead of getting an answer.
    CrashReporterConfiguration unreachable = toServer();
    unreachable.endpoint.setHost(QStringLiteral("127.255.255.254")); // nothing listens there
    CrashReporter &made = consentedWith({1}, unreachable);
    // Through 500 ms of failures the reporter keeps uploading and keeps the report pending.
    EXPECT_FALSE(waitUntil([&] { return !made.isUploading(); }, 500ms));
    EXPECT_EQ(made.state().pending.size(), 1);
}

} // namespace
} // namespace tolvi
