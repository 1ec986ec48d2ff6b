// Only the interface (src/ui) and the application (src/app) may use QtWidgets, so the
// logic libraries build and run without a display.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Collects the file names in the QtWidgets include folders from the build-time
// QT_WIDGETS_INCLUDE_DIRS list, whose entries are separated by '|'. Only folders ending in
// "/QtWidgets" count, so the module's other include roots add nothing. The set holds bare names
// such as "QWidget", which a source can include without the module prefix.
QSet<QString> widgetHeaderNames()
{
    QSet<QString> names;
    for (const QString &directory : QStringLiteral(QT_WIDGETS_INCLUDE_DIRS).split(QLatin1Char('|'))) {
        if (!directory.endsWith(QLatin1String("/QtWidgets")))
            continue;
        for (const QString &header : QDir(directory).entryList(QDir::Files))
            names.insert(header);
    }
    return names;
}

// The include lines of `source` that pull in a QtWidgets header.
QStringList widgetIncludes(const QString &source, const QSet<QString> &widgetHeaders)
{
    // Group 1 captures the header name between <> or quotes. MultilineOption lets ^ match at each
    // line start, and only whitespace may come before '#', so an include inside a line comment
    // does not match. The pattern is static, so it compiles once.
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])"),
                                            QRegularExpression::MultilineOption);
    QStringList found;
    for (auto it = include.globalMatch(source); it.hasNext();) {
        const auto match = it.next();
        const QString header = match.captured(1);
        // A match counts when it names the module's umbrella header, a path under "QtWidgets/", or
        // a bare header from the module folder. The reported text is the whole match, trimmed of
        // leading indentation.
        if (header == QLatin1String("QtWidgets") || header.startsWith(QLatin1String("QtWidgets/"))
            || widgetHeaders.contains(header))
            found.append(match.captured(0).trimmed());
    }
    return found;
}

// Guards the header set. If the include folders were missing or wrongly filtered, the set would be
// empty and the main test would pass without finding anything.
TEST(NoWidgetsOutsideInterface, KnowsTheWidgetHeaders)
{
    const auto headers = widgetHeaderNames();
    EXPECT_TRUE(headers.contains(QStringLiteral("QWidget")));
    EXPECT_TRUE(headers.contains(QStringLiteral("QApplication")));
    EXPECT_FALSE(headers.contains(QStringLiteral("QObject")));
}

TEST(NoWidgetsOutsideInterface, ScannerFindsEveryFormOfWidgetInclude)
{
    // Covers angle and quoted forms, spacing around '#', a module-prefixed path and the umbrella
    // header, plus two includes that must not be reported. The expected text keeps the inner "#
    // include" spacing, because trimming removes only the ends.
    const QString source = QStringLiteral("#include <QObject>\n"
                                          "#include <QWidget>\n"
                                          "  #  include \"QtWidgets/qlabel.h\"\n"
                                          "#include <QtWidgets>\n"
                                          "#include \"core/Error.h\"\n"
                                          "// #include <QPushButton> in a comment is only text\n");
    EXPECT_EQ(widgetIncludes(source, widgetHeaderNames()),
              (QStringList{QStringLiteral("#include <QWidget>"), QStringLiteral("#  include \"QtWidgets/qlabel.h\""),
                           QStringLiteral("#include <QtWidgets>")}));
}

// Walks every .h and .cpp file under TOLVI_SOURCE_DIR, recursively. It skips paths that start with
// ui/ or app/ relative to that root. Each failure message names the file and its offending include
// lines.
TEST(NoWidgetsOutsideInterface, LogicLibrariesIncludeNoWidgetHeader)
{
    const QDir sources(QStringLiteral(TOLVI_SOURCE_DIR));
    const auto headers = widgetHeaderNames();
    int scanned = 0;
    QDirIterator it(sources.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = sources.relativeFilePath(path);
        if (relative.startsWith(QLatin1String("ui/")) || relative.startsWith(QLatin1String("app/")))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
        ++scanned;
        const QStringList offending = widgetIncludes(QString::fromUtf8(file.readAll()), headers);
        EXPECT_TRUE(offending.isEmpty()) << relative.toStdString() << ": " << offending.join(QLatin1String(", ")).toStdString();
    }
    // Fails if no file was scanned, for example when the source path is wrong, so the test cannot
    // pass on an empty walk.
    EXPECT_GT(scanned, 0);
}

} // namespace
