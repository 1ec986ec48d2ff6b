/*
 * Drives Q4ModelDownload against a local FileServer whose routes script each answer: status, body,
 * redirects, cut connections, pauses and range headers. The fixture's download helper awaits the
 * asynchronous download, records every progress value, counts calls to the verifying callback and
 * reduces the outcome to a string. Tests then inspect the models folder. A finished download
 * leaves only the final name, and a resumable interruption leaves only the ".partial" file. An
 * answer that cannot be the expected file leaves nothing. The model bytes and their SHA-256 digest
 * are built once per test from a deterministic generator.
 */
#include "core/Error.h"
#include "models/Q4ModelDownload.h"
#include "runtime/PackagedRuntimeVerification.h"

#include "support/FileServer.h"
#include "support/SmallFileSystem.h"
#include "support/TestEnvironment.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace tolvi {
namespace {

using namespace std::chrono_literals;
using test::FileServer;

// The name a finished download is installed under; with ".partial" appended, it also names the
// file that holds kept bytes.
const QString finalName = QStringLiteral("Hy-MT2-1.8B-Q4_K_M.gguf");

// Starts with a version-3 header, then appends bytes derived from each position (position times 7,
// truncated to a char). Any flipped or shifted byte therefore changes the digest. left(size) also
// trims the header when size is under eight.
QByteArray modelBytes(qsizetype size)
{
    QByteArray bytes("GGUF\x03\x00\x00\x00", 8);
    while (bytes.size() < size)
        bytes.append(char(bytes.size() * 7));
    return bytes.left(size);
}

class Q4ModelDownloadTest : public testing::Test {
protected:
    // Describes the expected file at a server path: its URL, its exact byte count, and its digest
    // as lower-case hex, since QByteArray::toHex produces lower case.
    Q4ModelDownload::Source sourceFor(const QString &path) const
    {
        return {server.url(path), model.size(), digest};
    }

    // The description of the download's error, or "" on success; "cancelled" for a cancellation.
    QString download(const Q4ModelDownload::Source &source, CancellationToken token = {})
    {
        // CancelledError is caught first and mapped to "cancelled", so a cancellation stays
        // distinct from a module refusal or a platform error.
        try {
            test::await(Q4ModelDownload::download(
                models, source, [this](qint64 written) { progress.append(written); }, [this] { ++verifying; }, token));
        } catch (const CancelledError &) {
            return QStringLiteral("cancelled");
        } catch (const ModuleError &error) {
            EXPECT_EQ(error.domain(), QStringLiteral("Q4ModelDownload"));
            return error.description();
        } catch (const Error &error) {
            return QStringLiteral("platform: ") + error.description();
        }
        return {};
    }

    // Unsorted, but tests compare it only with empty or one-entry lists, where order cannot
    // matter.
    QStringList entries() const
    {
        return QDir(models).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    // 3145851 bytes, so a 30 % cut falls in the middle of the file.
    QByteArray model = modelBytes(3 * 1024 * 1024 + 123);
    QString digest = QString::fromLatin1(QCryptographicHash::hash(model, QCryptographicHash::Sha256).toHex());
    FileServer server;
    QTemporaryDir data;
    QString models = data.filePath(QStringLiteral("models"));
    QList<qint64> progress;
    int verifying = 0;
};

TEST_F(Q4ModelDownloadTest, InstallsAVerifiedFileUnderItsFinalName)
{
    // The download starts at a redirect, so following redirects is part of the successful path.
    server.route(QStringLiteral("/model"), FileServer::respond(200, model));
    server.route(QStringLiteral("/moved"), FileServer::redirectTo(server.url(QStringLiteral("/model"))));
    EXPECT_EQ(download(sourceFor(QStringLiteral("/moved"))), QString());
    EXPECT_EQ(entries(), QStringList{finalName});
    QFile installed(QDir(models).filePath(finalName));
    ASSERT_TRUE(installed.open(QIODevice::ReadOnly));
    EXPECT_EQ(installed.readAll(), model);
    // Progress never decreases and ends at the full size. Verifying is signalled exactly once.
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last(), model.size());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(verifying, 1);
}

// Answers that are not the expected file leave nothing, so the next try starts afresh.
TEST_F(Q4ModelDownloadTest, AnAnswerThatIsNotTheFileLeavesNothing)
{
    // Flipping one bit keeps the size but changes the digest, so only the checksum can catch it.
    QByteArray flipped = model;
    flipped[1000] = char(flipped[1000] ^ 1);
    const QByteArray longer = model + QByteArray(512 * 1024, 'x');
    // Sends 512 KiB more than expected without announcing a length, so the size limit must be
    // enforced on the bytes as they arrive.
    FileServer::Route unannounced = FileServer::respond(200, longer);
    unannounced.announceLength = false;
    const QString failed = QStringLiteral("模型下载失败，请检查网络后重试。");
    const QString wrongSize = QStringLiteral("模型文件大小不正确，请重新下载。");
    // A 206 answer to a request that carried no Range counts as a failed download, like 404 and
    // 500, and is not treated as content.
    const struct {
        const char *name;
        FileServer::Route route;
        QString expected;
    } cases[] = {
        {"partial content unasked", FileServer::respond(206, model), failed},
        {"not found", FileServer::respond(404, "missing"), failed},
        {"server error", FileServer::respond(500, "oops"), failed},
        {"one byte changed", FileServer::respond(200, flipped), QStringLiteral("模型校验失败，请重新下载。")},
        {"longer than expected, announced", FileServer::respond(200, longer), wrongSize},
        {"longer than expected, unannounced", unannounced, wrongSize},
    };
    // The fixture is reused across cases, so progress is cleared each time. No reported value may
    // exceed the expected size, even for oversize answers.
    for (const auto &c : cases) {
        progress.clear();
        server.route(QStringLiteral("/model"), c.route);
        EXPECT_EQ(download(sourceFor(QStringLiteral("/model"))), c.expected) << c.name;
        EXPECT_TRUE(entries().isEmpty()) << c.name << ": " << entries().join(QLatin1Char(' ')).toStdString();
        for (const qint64 written : progress)
            EXPECT_LE(written, model.size()) << c.name << ": never more than the expected bytes";
    }

    // An upper-case copy of the correct digest is refused because the comparison is on exact text.
    Q4ModelDownload::Source upperCase = sourceFor(QStringLiteral("/model"));
    upperCase.sha256 = digest.toUpper();
    server.route(QStringLiteral("/model"), FileServer::respond(200, model));
    EXPECT_EQ(download(upperCase), QStringLiteral("模型校验失败，请重新下载。")) << "digests compare exactly";
    EXPECT_TRUE(entries().isEmpty());
}

// A connection cut at 30 % keeps what arrived under the partial name; the next download,
// as after a restart, asks for the rest and ends with one complete file.
TEST_F(Q4ModelDownloadTest, ACutConnectionResumesWhereItStopped)
{
    // With 3145851 bytes, the cut is 9437553 / 10 = 943755 bytes.
    const qint64 cut = model.size() * 3 / 10;
    const struct {
        const char *name;
        FileServer::Route route;
    } cuts[] = {
        {"connection cut", FileServer::respond(200, model, cut)},
        // Closed cleanly after a short body that announced itself as complete.
        {"short body", FileServer::respond(200, model.left(cut))},
    };
    for (const auto &c : cuts) {
        SCOPED_TRACE(c.name);
        QDir(models).removeRecursively();
        progress.clear();
        server.route(QStringLiteral("/model"), c.route);
        server.route(QStringLiteral("/moved"), FileServer::redirectTo(server.url(QStringLiteral("/model"))));
        // The first attempt fails but keeps exactly the bytes that arrived under the partial name,
        // and verification never starts.
        EXPECT_NE(download(sourceFor(QStringLiteral("/moved"))), QString());
        EXPECT_EQ(entries(), QStringList{finalName + QStringLiteral(".partial")});
        EXPECT_EQ(Q4ModelDownload::keptBytes(models), cut);
        EXPECT_EQ(verifying, 0);

        progress.clear();
        server.route(QStringLiteral("/model"), FileServer::file(model));
        // Counts requests before the resume. The second attempt must take exactly two, the
        // redirect and the ranged request to /model, and its Range header must survive the
        // redirect.
        const int before = int(server.received().size());
        EXPECT_EQ(download(sourceFor(QStringLiteral("/moved"))), QString());
        EXPECT_EQ(entries(), QStringList{finalName});
        EXPECT_EQ(test::readFile(QDir(models).filePath(finalName)), model);
        EXPECT_EQ(Q4ModelDownload::keptBytes(models), 0);
        ASSERT_FALSE(progress.isEmpty());
        // A resumed download reports the kept byte count first, not zero.
        EXPECT_EQ(progress.first(), cut) << "progress counts the kept bytes";
        EXPECT_EQ(progress.last(), model.size());
        const auto &last = server.received().last();
        EXPECT_EQ(last.path, QStringLiteral("/model"));
        EXPECT_EQ(last.header("Range"), "bytes=" + QByteArray::number(cut) + '-') << "the range survives the redirect";
        EXPECT_EQ(server.received().size(), before + 2);
        // The counter accumulates across both iterations, and the next iteration's first attempt
        // must see zero.
        verifying = 0;
    }
}

TEST_F(Q4ModelDownloadTest, AServerIgnoringTheRangeStartsOverCleanly)
{
    const qint64 cut = model.size() * 3 / 10;
    // The first attempt stops at the cut and keeps 943755 bytes.
    server.route(QStringLiteral("/model"), FileServer::respond(200, model, cut));
    EXPECT_NE(download(sourceFor(QStringLiteral("/model"))), QString());
    ASSERT_EQ(Q4ModelDownload::keptBytes(models), cut);

    progress.clear();
    // The server now ignores the Range header and answers 200 with the whole file. The kept bytes
    // are dropped and writing restarts, so the second progress value falls back to 0.
    server.route(QStringLiteral("/model"), FileServer::respond(200, model));
    EXPECT_EQ(download(sourceFor(QStringLiteral("/model"))), QString());
    EXPECT_EQ(server.received().last().header("Range"), "bytes=" + QByteArray::number(cut) + '-');
    EXPECT_EQ(entries(), QStringList{finalName});
    EXPECT_EQ(test::readFile(QDir(models).filePath(finalName)), model);
    ASSERT_GE(progress.size(), 2);
    EXPECT_EQ(progress[1], 0) << "the progress starts over with the file";
}

// A range answer that does not continue the kept bytes of this file throws them away.
TEST_F(Q4ModelDownloadTest, ARangeThatDoesNotFitDiscardsTheKeptBytes)
{
    const qint64 cut = model.size() * 3 / 10;
    // A 206 answer whose Content-Range starts one byte past the kept end and claims a total one
    // byte larger: "bytes 943756-3145851/3145852".
    FileServer::Route elsewhere = FileServer::respond(206, model.mid(cut));
    elsewhere.headers.append({"Content-Range", "bytes " + QByteArray::number(cut + 1) + "-" + QByteArray::number(model.size()) + "/"
                                                   + QByteArray::number(model.size() + 1)});
    // A file four bytes longer than expected, followed by a 416 answer with an empty body.
    FileServer::Route largerFile = FileServer::file(model + "more");
    FileServer::Route unsatisfiable = FileServer::respond(416, "");
    // Each answer must end with the wrong-size message and delete the kept bytes, so the next
    // attempt starts from zero.
    for (const FileServer::Route &route : {elsewhere, largerFile, unsatisfiable}) {
        QDir().mkpath(models);
        test::writeFile(Q4ModelDownload::partialFile(models), model.left(cut));
        server.route(QStringLiteral("/model"), route);
        EXPECT_EQ(download(sourceFor(QStringLiteral("/model"))), QStringLiteral("模型文件大小不正确，请重新下载。"));
        EXPECT_TRUE(entries().isEmpty()) << entries().join(QLatin1Char(' ')).toStdString();
    }

    // Kept bytes beyond the expected size are no part of this file either.
    test::writeFile(Q4ModelDownload::partialFile(models), model + "more");
    server.route(QStringLiteral("/model"), FileServer::file(model));
    EXPECT_EQ(download(sourceFor(QStringLiteral("/model"))), QString());
    EXPECT_TRUE(server.received().last().header("Range").isEmpty());
    EXPECT_EQ(test::readFile(QDir(models).filePath(finalName)), model);
}

// The limit is on a silence, not on the whole transfer: a slow download that keeps
// receiving finishes, one that stops receiving ends and keeps what arrived.
TEST_F(Q4ModelDownloadTest, AStallEndsTheTransferAndKeepsWhatArrived)
{
    Q4ModelDownload::Source source = sourceFor(QStringLiteral("/model"));
    // stallLimit bounds the silence between received pieces of data, not the total transfer time.
    source.stallLimit = 300ms;
    FileServer::Route held = FileServer::file(model);
    // The server sends 1 MiB and then goes silent. The stall limit ends the transfer and keeps
    // exactly that 1 MiB for a later resume.
    held.holdAfter = 1024 * 1024;
    server.route(QStringLiteral("/model"), held);
    EXPECT_EQ(download(source), QStringLiteral("下载中断：连接长时间没有收到数据。已下载的部分已保留，可继续下载。"));
    EXPECT_EQ(Q4ModelDownload::keptBytes(models), 1024 * 1024);

    // Forty-odd pieces 60 ms apart: several times the limit in all, never silent for it.
    source.stallLimit = 600ms;
    // The kept 1 MiB is still present. This route answers 200 with the whole file, so the download
    // starts over, as when a server ignores the range, and still installs the exact model.
    server.route(QStringLiteral("/model"), FileServer::respond(200, model, -1, 60));
    EXPECT_EQ(download(source), QString());
    EXPECT_EQ(test::readFile(QDir(models).filePath(finalName)), model);
}

TEST_F(Q4ModelDownloadTest, NeverReplacesAModelPlacedByHand)
{
    // A file already under the final name stops the download before any request is sent and is
    // left as it was.
    QDir().mkpath(models);
    test::writeFile(QDir(models).filePath(finalName), "placed by hand");
    server.route(QStringLiteral("/model"), FileServer::respond(200, model));
    EXPECT_EQ(download(sourceFor(QStringLiteral("/model"))), QStringLiteral("本地存在同名模型，请移走后重试下载。"));
    EXPECT_EQ(entries(), QStringList{finalName});
    EXPECT_EQ(server.requests(QStringLiteral("/model")), 0) << "nothing is downloaded for a name that is taken";
    QFile existing(QDir(models).filePath(finalName));
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("placed by hand"));
}

// A cancellation keeps the bytes for later; the user may discard them, except while a
// download writes them.
TEST_F(Q4ModelDownloadTest, ACancelledDownloadKeepsItsBytesUntilDiscarded)
{
    // The server pauses after 1 MiB. When progress reaches it, a zero-delay timer runs the checks
    // from the event loop while the first download is still in flight.
    FileServer::Route held = FileServer::file(model);
    held.holdAfter = 1024 * 1024;
    server.route(QStringLiteral("/model"), held);
    CancellationSource duringTransfer;
    Q4ModelDownload::Source source = sourceFor(QStringLiteral("/model"));
    auto first = Q4ModelDownload::download(
        models, source, [&](qint64 written) {
            // While the first download holds the partial file, discardKept fails and a second
            // download is refused at once with its own message.
            if (written == 1024 * 1024)
                QTimer::singleShot(0, [&] {
                    EXPECT_FALSE(Q4ModelDownload::discardKept(models)) << "a running download keeps its file";
                    EXPECT_EQ(download(source), QStringLiteral("另一个 Tolvi 正在下载这个模型。"));
                    duringTransfer.cancel();
                });
        },
        {}, duringTransfer.token());
    // The first download must end in cancellation, never in completion.
    try {
        test::await(std::move(first));
        ADD_FAILURE() << "the download finished";
    } catch (const CancelledError &) {
    }
    EXPECT_EQ(entries(), QStringList{finalName + QStringLiteral(".partial")});
    EXPECT_EQ(Q4ModelDownload::keptBytes(models), 1024 * 1024);
    // Once that download has ended, its lock is released, so discarding succeeds. Discarding again
    // with nothing kept still returns true.
    EXPECT_TRUE(Q4ModelDownload::discardKept(models));
    EXPECT_TRUE(entries().isEmpty());
    EXPECT_EQ(Q4ModelDownload::keptBytes(models), 0);
    EXPECT_TRUE(Q4ModelDownload::discardKept(models)) << "nothing to discard is no failure";

    // Cancelled during the check, the complete file is checked again without a transfer.
    server.route(QStringLiteral("/model"), FileServer::respond(200, model));
    CancellationSource duringCheck;
    try {
        test::await(Q4ModelDownload::download(models, source, {}, [&duringCheck] { duringCheck.cancel(); },
                                              duringCheck.token()));
        ADD_FAILURE() << "the download finished";
    } catch (const CancelledError &) {
    }
    EXPECT_EQ(Q4ModelDownload::keptBytes(models), model.size());
    // The next download sends no request to /model: a kept file already at the expected size goes
    // straight to checking, which the fixture counts once.
    const int requests = server.requests(QStringLiteral("/model"));
    EXPECT_EQ(download(source), QString());
    EXPECT_EQ(server.requests(QStringLiteral("/model")), requests);
    EXPECT_EQ(entries(), QStringList{finalName});
    EXPECT_EQ(verifying, 1);
}

// The partial name is never followed to another file.
TEST_F(Q4ModelDownloadTest, APartialNameThatIsALinkIsNotFollowed)
{
    // The partial name is made a symbolic link to a file outside the models folder. The download
    // must fail with a platform error instead of writing through it. keptBytes then reports
    // nothing, discardKept refuses, and the link's target keeps its content.
    QDir().mkpath(models);
    const QString elsewhere = data.filePath(QStringLiteral("elsewhere"));
    test::writeFile(elsewhere, "someone else's");
    ASSERT_TRUE(QFile::link(elsewhere, Q4ModelDownload::partialFile(models)));
    server.route(QStringLiteral("/model"), FileServer::file(model));
    EXPECT_TRUE(download(sourceFor(QStringLiteral("/model"))).startsWith(QStringLiteral("platform: ")));
    EXPECT_EQ(test::readFile(elsewhere), QByteArray("someone else's"));
    EXPECT_EQ(Q4ModelDownload::keptBytes(models), 0);
    EXPECT_FALSE(Q4ModelDownload::discardKept(models));
    EXPECT_EQ(test::readFile(elsewhere), QByteArray("someone else's"));
}

TEST_F(Q4ModelDownloadTest, AFullDiskLeavesNothing)
{
    QDir().mkpath(models);
    // 512 KiB cannot hold the 3 MiB model, so writing fails partway. Unlike a cut connection, this
    // failure keeps neither a partial nor a final file.
    const test::SmallFileSystem full(models, QStringLiteral("512k"));
    if (!full.isMounted())
        GTEST_SKIP() << "cannot mount a small file system here (needs root)";
    server.route(QStringLiteral("/model"), FileServer::respond(200, model));
    const QString failure = download(sourceFor(QStringLiteral("/model")));
    EXPECT_TRUE(failure.startsWith(QStringLiteral("platform: "))) << failure.toStdString();
    EXPECT_TRUE(entries().isEmpty()) << entries().join(QLatin1Char(' ')).toStdString();
}

TEST(Q4ModelDownloadSource, PointsAtThePinnedRevision)
{
    // Compares the built-in default source with fixed values for its URL, size and digest, so any
    // change to them fails here.
    const auto source = Q4ModelDownload::defaultSource();
    EXPECT_EQ(source.url.toString(),
              QStringLiteral("https://huggingface.co/tencent/Hy-MT2-1.8B-GGUF/resolve/"
                             "a0c709d9fac510f2c807aa3af52872340dc37a4a/Hy-MT2-1.8B-Q4_K_M.gguf?download=true"));
    EXPECT_EQ(source.bytes, 1133080448);
    EXPECT_EQ(source.sha256, QStringLiteral("dc5f44fcf1fa496ee7ad725982c0c8c553a4de00259b53af84c4b89fb0c06699"));
}

} // namespace
} // namespace tolvi
