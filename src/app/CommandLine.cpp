/*
 * Turns the argument list into one CommandLine value. Help and version win wherever they stand,
 * and the benchmark's switches come next. Otherwise a single pass reads the remaining switches,
 * where later switches override earlier ones and unknown ones are skipped. A final check rejects
 * language or engine options without --translate. Errors come back as Mode::invalid with an
 * English message instead of exceptions.
 */
#include "app/CommandLine.h"

#include "core/EngineIdentifiers.h"
#include "core/TranslationLanguages.h"

namespace tolvi {

namespace {

// Only the mode and the message are set; every other field keeps its default.
CommandLine invalid(const QString &error)
{
    CommandLine command;
    command.mode = CommandLine::Mode::invalid;
    command.error = error;
    return command;
}

bool isLanguage(const QString &code)
{
    // A code counts as a language only when a prompt target name exists for it.
    return TranslationLanguages::promptTargetName(code).has_value();
}

} // namespace

CommandLine CommandLine::parse(const QStringList &arguments)
{
    // The first element is the program path and is never read as a switch.
    const QStringList rest = arguments.mid(1);
    // Searched across the whole list, so "tolvi --translate x --help" still prints help.
    if (rest.contains(QStringLiteral("--help")) || rest.contains(QStringLiteral("-h"))) {
        CommandLine command;
        command.mode = Mode::help;
        return command;
    }
    if (rest.contains(QStringLiteral("--version"))) {
        CommandLine command;
        command.mode = Mode::version;
        return command;
    }
    // The benchmark's switches may stand anywhere, among any others.
    if (const auto options = HeadlessBenchmark::options(arguments)) {
        CommandLine command;
        command.mode = Mode::headlessBenchmark;
        command.benchmark = *options;
        return command;
    }

    CommandLine command;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        const QString &argument = rest[i];
        // Takes the next argument as this switch's value and advances i past it, so the value is
        // not read again as a switch; at the end of the list it returns nothing.
        const auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= rest.size())
                return std::nullopt;
            return rest[++i];
        };
        if (argument == QLatin1String("--translate")) {
            const auto text = value();
            // A trailing "--translate" with nothing after it ends up here.
            if (!text)
                return invalid(QStringLiteral("--translate needs the text to translate (or - for standard input)."));
            command.mode = Mode::translate;
            command.text = *text;
        } else if (argument == QLatin1String("--from") || argument == QLatin1String("--to")) {
            const auto code = value();
            const bool from = argument == QLatin1String("--from");
            // Only --from also accepts autoDetect's code; --to takes only codes that isLanguage
            // accepts, and a missing value fails the same way.
            const bool valid = code && (isLanguage(*code) || (from && *code == TranslationLanguages::autoDetect().code));
            if (!valid)
                return invalid(QStringLiteral("%1 needs a language code such as en, es or zh-Hans%2.")
                                   .arg(argument, from ? QStringLiteral(" (or auto)") : QString()));
            (from ? command.from : command.to) = code;
        } else if (argument == QLatin1String("--engine")) {
            const auto engine = value();
            // Only the three EngineIdentifier constants pass; any other value, or none, is
            // rejected.
            if (!engine
                || (*engine != EngineIdentifier::system && *engine != EngineIdentifier::hymt
                    && *engine != EngineIdentifier::hymtQ4))
                return invalid(QStringLiteral("--engine is apple, hymt or hymt-q4."));
            command.engine = engine;
        } else if (argument == QLatin1String("--translate-selection")) {
            // Whichever of --translate, --translate-selection and --translate-region comes last
            // decides the mode.
            command.mode = Mode::translateSelection;
        } else if (argument == QLatin1String("--translate-region")) {
            command.mode = Mode::translateRegion;
        } else if (argument == QLatin1String("--background")) {
            command.background = true;
        }
        // Other switches ("--hymt", "--auto-benchmark") are read by the translation windows.
    }
    // Order is free, so "--to es --translate hi" passes, but "--translate hi --translate-region
    // --to es" fails here because the later switch replaced the mode.
    if (command.mode != Mode::translate && (command.from || command.to || command.engine))
        return invalid(QStringLiteral("--from, --to and --engine go with --translate."));
    return command;
}

QString CommandLine::usage()
{
    // Also lists --hymt and --auto-benchmark, which parse leaves to other readers.
    return QStringLiteral(
        "Usage: tolvi [OPTION]...\n"
        "Offline translation of the text selected in any application.\n"
        "\n"
        "Without options Tolvi starts its main window, its tray item and its global shortcut;\n"
        "when it already runs, the running instance shows its main window.\n"
        "\n"
        "  --translate-selection       the running Tolvi opens the selection panel for the\n"
        "                              text selected in the application in front (for the\n"
        "                              desktop's own keyboard shortcut settings)\n"
        "  --translate-region          the running Tolvi lets the user choose a region of\n"
        "                              the screen and translates the text in it (X11: drag\n"
        "                              a rectangle, Esc cancels, Enter takes the screen;\n"
        "                              Wayland: the desktop's screenshot dialog)\n"
        "  --background                start without the main window (login launch)\n"
        "  --translate TEXT            print the translation of TEXT (- reads standard input)\n"
        "      --from CODE             source language, a code such as en or zh-Hans, or auto\n"
        "      --to CODE               target language\n"
        "      --engine ENGINE         apple (the system's offline engine, Apertium), hymt\n"
        "                              (local Hy-MT2 1.25-bit) or hymt-q4 (local Hy-MT2 Q4_K_M)\n"
        "                              defaults: the languages and the engine of the settings\n"
        "  --benchmark-output PATH     measure English <-> Simplified Chinese, write the JSON\n"
        "                              report to PATH and exit (no window; no display needed)\n"
        "  --hymt                      with --benchmark-output: the local model instead of\n"
        "                              the system engine; otherwise: switch the windows to\n"
        "                              the local model that ran last\n"
        "  --auto-benchmark            the main window measures the sample texts at start\n"
        "  --version                   print the version and exit\n"
        "  -h, --help                  print this help and exit\n");
}

} // namespace tolvi
