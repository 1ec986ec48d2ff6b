#pragma once

#include "benchmark/HeadlessBenchmark.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tolvi {

// What Tolvi was started to do, read once from its command line.
struct CommandLine {
    enum class Mode {
        application,        // the desktop application (the default)
        headlessBenchmark,  // --benchmark-output PATH [--hymt]
        translate,          // --translate TEXT [--from CODE] [--to CODE] [--engine ENGINE]
        translateSelection, // --translate-selection: the running instance opens its panel
        translateRegion,    // --translate-region: the running instance lets the user choose a region
        help,
        version,
        invalid,
    };

    Mode mode = Mode::application;
    QString error; // for Mode::invalid, in English
    HeadlessBenchmark::Options benchmark;
    // --translate
    QString text; // "-": standard input
    std::optional<QString> from;
    std::optional<QString> to;
    std::optional<QString> engine;
    // --background: no main window at start (login launch)
    bool background = false;

    // `arguments` start with the program's path.
    static CommandLine parse(const QStringList &arguments);
    static QString usage();
};

} // namespace tolvi
