/*
 * Checks that CommandLine::parse turns Tolvi's arguments into a mode with its fields, or into
 * Mode::invalid with an exact error text. It also checks that RunningInstance::requestOf, which
 * reads the raw argv on its own, agrees with parse on every request it hands to a running
 * instance. The helper below puts the program name first, so each case lists only what follows it.
 * The last test ties the switches in CommandLine::usage() to the troff manual page.
 */
#include "app/CommandLine.h"
#include "launcher/RunningInstance.h"

#include "support/TestEnvironment.h"

#include <QRegularExpression>

#include <map>
#include <vector>

#include <gtest/gtest.h>

namespace tolvi {
namespace {

using Mode = CommandLine::Mode;

// A call with {"--help"} parses ["tolvi", "--help"], the shape of a real argv.
CommandLine parse(std::initializer_list<const char *> arguments)
{
    QStringList all{QStringLiteral("tolvi")};
    all += test::strings(arguments);
    return CommandLine::parse(all);
}

TEST(CommandLine, ReadsWhatTolviWasStartedToDo)
{
    // The rows pin down two rules: --benchmark-output turns headless only with a path after it,
    // and --help wins over a --translate that follows it.
    const struct {
        std::initializer_list<const char *> arguments;
        Mode mode;
    } cases[] = {
        {{}, Mode::application},
        {{"--hymt"}, Mode::application},
        {{"--auto-benchmark"}, Mode::application},
        {{"--background"}, Mode::application},
        {{"--benchmark-output"}, Mode::application}, // no path: nothing happens
        {{"--benchmark-output", "out.json"}, Mode::headlessBenchmark},
        {{"--hymt", "--benchmark-output", "out.json"}, Mode::headlessBenchmark},
        {{"--translate-selection"}, Mode::translateSelection},
        {{"--translate-region"}, Mode::translateRegion},
        {{"--translate", "Hello"}, Mode::translate},
        {{"--help"}, Mode::help},
        {{"-h", "--translate", "x"}, Mode::help},
        {{"--version"}, Mode::version},
    };
    for (const auto &c : cases) {
        const CommandLine command = parse(c.arguments);
        EXPECT_EQ(command.mode, c.mode) << QStringList(test::strings(c.arguments)).join(QLatin1Char(' ')).toStdString();
    }
    // The second check shows that --hymt still counts when it comes after the benchmark path.
    EXPECT_TRUE(parse({"--background"}).background);
    EXPECT_TRUE(parse({"--benchmark-output", "out.json", "--hymt"}).benchmark.useLocalModel);
}

// The launcher hands a command line to a running instance without reading it as the
// application does: only where both read the same request, and nothing that the
// application would do otherwise (a translation, the benchmark, help) is handed over.
TEST(CommandLine, TheLauncherHandsOverOnlyWhatTheApplicationAsksOfARunningInstance)
{
    const struct {
        std::initializer_list<const char *> arguments;
        const char *request; // null: the application reads the command line itself
    } cases[] = {
        {{}, RunningInstance::showMainWindow},
        {{"--translate-selection"}, RunningInstance::translateSelection},
        {{"--translate-region"}, RunningInstance::translateScreenRegion},
        {{"--translate-region", "--background"}, nullptr},
        {{"--background"}, nullptr},
        {{"--translate", "--translate-region"}, nullptr},
        {{"--help"}, nullptr},
        {{"--version"}, nullptr},
        {{"--benchmark-output", "out.json"}, nullptr},
        {{"--translate-regions"}, nullptr},
        {{""}, nullptr},
    };
    // A case the launcher hands over must also parse to a mode in this map with the same request;
    // a mode missing here fails the lookup check.
    const std::map<Mode, const char *> requestOfMode{{Mode::application, RunningInstance::showMainWindow},
                                                     {Mode::translateSelection, RunningInstance::translateSelection},
                                                     {Mode::translateRegion, RunningInstance::translateScreenRegion}};
    for (const auto &c : cases) {
        // requestOf takes argc and argv as main gets them, so the program name is put first by
        // hand.
        std::vector<const char *> argv{"tolvi"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        const std::string line = QStringList(test::strings(c.arguments)).join(QLatin1Char(' ')).toStdString();
        const char *request = RunningInstance::requestOf(int(argv.size()), argv.data());
        // Null cases only check that the launcher hands nothing over; parse is not consulted for
        // them.
        if (!c.request) {
            EXPECT_EQ(request, nullptr) << line;
            continue;
        }
        ASSERT_NE(request, nullptr) << line;
        EXPECT_STREQ(request, c.request) << line;
        // Cross-check: the application's own parse of the same arguments leads to the same
        // request.
        const auto mode = requestOfMode.find(parse(c.arguments).mode);
        ASSERT_NE(mode, requestOfMode.end()) << line;
        EXPECT_STREQ(mode->second, request) << line;
    }
}

TEST(CommandLine, TakesTheTranslationsTextLanguagesAndEngine)
{
    const CommandLine command = parse({"--translate", "Good morning", "--from", "auto", "--to", "es", "--engine", "hymt-q4"});
    ASSERT_EQ(command.mode, Mode::translate);
    EXPECT_EQ(command.text, QStringLiteral("Good morning"));
    EXPECT_EQ(command.from, QStringLiteral("auto"));
    EXPECT_EQ(command.to, QStringLiteral("es"));
    EXPECT_EQ(command.engine, QStringLiteral("hymt-q4"));
    const CommandLine defaults = parse({"--translate", "-"});
    EXPECT_EQ(defaults.text, QStringLiteral("-"));
    // With their switches absent, from, to and engine each convert to false.
    EXPECT_FALSE(defaults.from || defaults.to || defaults.engine) << "the settings decide";
}

TEST(CommandLine, RefusesWhatItCannotUse)
{
    // Each row breaks one rule; the second shows that auto is accepted for --from but not for
    // --to.
    const struct {
        std::initializer_list<const char *> arguments;
        const char *error;
    } cases[] = {
        {{"--translate"}, "--translate needs the text to translate (or - for standard input)."},
        {{"--translate", "x", "--to", "auto"}, "--to needs a language code such as en, es or zh-Hans."},
        {{"--translate", "x", "--to", "EN"}, "--to needs a language code such as en, es or zh-Hans."},
        {{"--translate", "x", "--from"}, "--from needs a language code such as en, es or zh-Hans (or auto)."},
        {{"--translate", "x", "--engine", "google"}, "--engine is apple, hymt or hymt-q4."},
        {{"--to", "es"}, "--from, --to and --engine go with --translate."},
    };
    for (const auto &c : cases) {
        const CommandLine command = parse(c.arguments);
        EXPECT_EQ(command.mode, Mode::invalid) << c.error;
        EXPECT_EQ(command.error, QString::fromUtf8(c.error));
    }
}

// The manual page (tolvi.1, troff: a hyphen is written "\-") describes every switch
// of the help text.
TEST(CommandLine, TheManualPageDescribesEverySwitch)
{
    // A missing or empty page stops the test here with one failure, instead of one failure per
    // switch.
    const QString manual = QString::fromUtf8(test::readFile(QStringLiteral(TOLVI_MANUAL_PAGE)));
    ASSERT_FALSE(manual.isEmpty());
    // Matches one or two hyphens and a lower-case name not preceded by a word character or hyphen,
    // so --benchmark-output stays one match and the -run of a prose word like re-run is not taken.
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])(--?[a-z][a-z-]*)"));
    int switches = 0;
    for (auto match = option.globalMatch(CommandLine::usage()); match.hasNext(); ++switches) {
        const QString name = match.next().captured(1);
        // troff writes each hyphen as \-, so --help is searched as \-\-help.
        EXPECT_TRUE(manual.contains(QString(name).replace(QLatin1Char('-'), QStringLiteral("\\-"))))
            << name.toStdString();
    }
    // Requiring at least twelve matches catches a usage text the pattern no longer reads, which
    // would otherwise pass with no checks at all.
    EXPECT_GE(switches, 12);
}

} // namespace
} // namespace tolvi
