// `tolvi --translate`, the real program without a display: the system engine, the local
// model's server as it runs, and the errors.
#include "support/ForeignListener.h"
#include "support/StandInServer.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tolvi {
namespace {

// status starts at -1 and the strings empty; run fills all three from the finished process.
struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

class TranslateCommandTest : public testing::Test {
protected:
    // Runs tolvi --translate with the given arguments, feeds input on standard input, and uses the
    // fixture's home. Closing the write channel ends the input, so a "-" text read from standard
    // input finishes.
    Outcome run(const QStringList &arguments, const QByteArray &input = {})
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With DISPLAY and WAYLAND_DISPLAY removed, the runs show that the command needs no
        // display.
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(TOLVI_APPLICATION), QStringList{QStringLiteral("--translate")} + arguments);
        process.write(input);
        process.closeWriteChannel();
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // returning void, and run returns a value.
        EXPECT_TRUE(process.waitForFinished(60'000));
        // Only the last line of standard error is Tolvi's; Qt may warn before it.
        const QStringList errors = QString::fromUtf8(process.readAllStandardError()).trimmed().split(QLatin1Char('\n'));
        // When nothing was written to standard error, errors.last() is an empty string, since
        // splitting an empty string yields one empty item.
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()), errors.last()};
    }

    void writeSettings(const QByteArray &lines)
    {
        // The home lasts as long as the fixture, so settings written here apply to every later run
        // in the same test.
        test::writeFile(home.filePath(QStringLiteral("config/Tolvi/Tolvi.conf")), "[General]\n" + lines);
    }

    // The folder where the tests place the runtime's key and start record for the command to find.
    QString runtimeFolder() const { return home.filePath(QStringLiteral("data/Tolvi/runtime")); }

    QTemporaryDir home;
};

TEST_F(TranslateCommandTest, TranslatesWithTheSystemEngine)
{
    const Outcome named = run(test::strings({"Good morning", "--from", "en", "--to", "es", "--engine", "apple"}));
    EXPECT_EQ(named.status, 0) << named.err.toStdString();
    EXPECT_EQ(named.out, QStringLiteral("Buenos días\n"));

    // Standard input, the source detected, the engine and the target from the settings.
    writeSettings("translationTarget=es\ntranslationEngine=apple\n");
    // With no --to or --engine given, the target and engine come from the settings written just
    // above.
    const Outcome piped = run(test::strings({"-", "--from", "auto"}), "Thank you very much.\nSee you tomorrow.\n");
    EXPECT_EQ(piped.status, 0) << piped.err.toStdString();
    // The two input lines come back as two translated lines.
    EXPECT_EQ(piped.out, QStringLiteral("Muchas gracias.\nTe ves mañana.\n"));
}

TEST_F(TranslateCommandTest, ExplainsWhatItCannotTranslate)
{
    // Each row gives the arguments, the exit status and the exact last line of standard error.
    // Status 2 is the argument refusal that points to --help, and 1 is a translation that could
    // not be done.
    const struct {
        QStringList arguments;
        int status;
        const char *error;
    } cases[] = {
        {test::strings({"Good morning", "--from", "en", "--to", "zh-Hans", "--engine", "apple"}), 1,
         "Apertium cannot translate from English to Chinese: no language pair joins them."},
        {test::strings({"  ", "--to", "es", "--engine", "apple"}), 1, "Please enter some source text."},
        {test::strings({"Hola", "--from", "es", "--to", "es", "--engine", "apple"}), 1,
         "The source and target languages are the same. Choose a different target language."},
        // The build tree's packaged runtime comes without the light model, which is not published.
        {test::strings({"Good morning", "--to", "es", "--engine", "hymt"}), 1,
         "The light model comes only with a packaged local runtime, which this installation does not have. Choose "
         "the Q4 model."},
        {test::strings({"Good morning", "--to", "xx"}), 2, "Try 'tolvi --help'."},
    };
    for (const auto &c : cases) {
        const Outcome outcome = run(c.arguments);
        EXPECT_EQ(outcome.status, c.status) << c.error;
        // Failures print nothing on standard output.
        EXPECT_EQ(outcome.out, QString()) << c.error;
        EXPECT_EQ(outcome.err, QString::fromUtf8(c.error));
    }
}

TEST_F(TranslateCommandTest, UsesTheLocalModelsServerAsItRuns)
{
    // A server answering for the q4 alias on port 18089, with no start record written. The key
    // file written next lets the command use it without starting a server of its own.
    const test::StandInServer server({}, QStringLiteral("hy-mt2-1.8b-q4"), 18089);
    test::writeFile(QDir(runtimeFolder()).filePath(QStringLiteral("hymt-runtime.key")), server.key().toUtf8());
    const Outcome outcome = run(test::strings({"Good morning", "--to", "fr", "--engine", "hymt-q4"}));
    EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
    EXPECT_EQ(outcome.out, QStringLiteral("[法语] Good morning\n"));
}

TEST_F(TranslateCommandTest, FindsTheServerOnThePortItsStartRecorded)
{
    // A free loopback port, so the serverPort in hymt-runtime.json is what leads the command to
    // the server.
    const quint16 port = test::StandInServer::freeLoopbackPort();
    const test::StandInServer server({}, QStringLiteral("hy-mt2-1.8b-q4"), port);
    test::writeFile(QDir(runtimeFolder()).filePath(QStringLiteral("hymt-runtime.key")), server.key().toUtf8());
    // serverPort is written as a JSON string, not a number.
    test::writeFile(QDir(runtimeFolder()).filePath(QStringLiteral("hymt-runtime.json")),
                    QStringLiteral(R"({"modelAlias":"hy-mt2-1.8b-q4","serverPort":"%1"})").arg(port).toUtf8());
    const Outcome outcome = run(test::strings({"Good morning", "--to", "fr", "--engine", "hymt-q4"}));
    EXPECT_EQ(outcome.status, 0) << outcome.err.toStdString();
    EXPECT_EQ(outcome.out, QStringLiteral("[法语] Good morning\n"));
}

TEST_F(TranslateCommandTest, NeverSendsTheKeyOrTheTextToAnotherUsersListener)
{
    test::ForeignListener foreign;
    // Listening as another user needs root, so without it the case is skipped.
    if (!foreign.start(18089))
        GTEST_SKIP() << "only root can listen as another user";
    // A key that the command would send along if it connected to the listener on 18089.
    test::writeFile(QDir(runtimeFolder()).filePath(QStringLiteral("hymt-runtime.key")), "the-users-key");
    const Outcome outcome = run(test::strings({"Good morning", "--to", "fr", "--engine", "hymt-q4"}));
    // Without a Q4 model of its own it cannot start its server; it says so.
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, QString());
    // The first connection the other user's listener ever saw is the test's own marker.
    foreign.sendMarker(18089, "marker");
    // Anything the command had sent to the listener would arrive before the marker, so reading the
    // marker first shows nothing reached it.
    EXPECT_EQ(foreign.nextLine(), QByteArray("marker"));
}

} // namespace
} // namespace tolvi
