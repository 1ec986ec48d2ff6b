// The string tables against each other and against the texts the code shows.
#include "localization/AppLocalization.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace tolvi {
namespace {

// Compiled tables, read by AppLocalization's lookups; set at build time.
const QString tables = QStringLiteral(TOLVI_TABLES_DIR);
// The source tree, which holds the Linguist .ts files and the code scanned for literals.
const QString sources = QStringLiteral(TOLVI_SOURCE_DIR);

// The source texts of one Linguist table and their renderings.
QHash<QString, QString> tableEntries(const QString &language)
{
    // Reads the .ts source rather than the compiled table, so tests can compare the two.
    QFile file(sources + QStringLiteral("/localization/translations/tolvi_") + language + QStringLiteral(".ts"));
    // A table that cannot be opened fails the test but still yields an empty hash, so callers go
    // on and report each key as missing.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << language.toStdString();
    QHash<QString, QString> entries;
    QXmlStreamReader reader(&file);
    QString source;
    // Each <source> is held until the next <translation> pairs with it, and all other elements are
    // skipped; a later entry with the same source overwrites the earlier one.
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("source"))
            source = reader.readElementText();
        else if (reader.name() == QLatin1String("translation"))
            entries.insert(source, reader.readElementText());
    }
    // A malformed file fails here instead of passing with a partial hash.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return entries;
}

QSet<QString> tableKeys(const QString &language)
{
    const QHash<QString, QString> entries = tableEntries(language);
    return {entries.keyBegin(), entries.keyEnd()};
}

bool hasChinese(const QString &text)
{
    // Built once; \p{Han} matches any Han ideograph, so Japanese kanji count as well.
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    return han.match(text).hasMatch();
}

TEST(StringTablesTest, EveryEnglishKeyRendersInEnglish)
{
    const QSet<QString> keys = tableKeys(QStringLiteral("en"));
    // More than 150 keys guards against a table that parsed to almost nothing.
    EXPECT_GT(keys.size(), 150);
    for (const QString &key : keys) {
        const QString english = AppLocalization::text(key, QStringLiteral("en"), tables);
        if (hasChinese(key)) { // a format such as "%lld pt" reads the same everywhere
            EXPECT_NE(english, key) << key.toStdString();
        }
        EXPECT_FALSE(hasChinese(english)) << key.toStdString() << " -> " << english.toStdString();
    }
}

// The printf-style placeholders of a text, sorted: the same multiset in a key and its
// rendering, or filling it in would take the wrong arguments.
QStringList placeholders(const QString &text)
{
    // Matches %@, %lld, %ld, %d, %.Nf, %f and %%, with %lld tried before %ld and %d so the longest
    // form wins. Sorting makes order irrelevant: "%@ %ld" and "%ld %@" give the same list.
    static const QRegularExpression placeholder(QStringLiteral(R"(%(?:@|lld|ld|d|\.[0-9]+f|f|%))"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    found.sort();
    return found;
}

// Runtime messages whose keys are English texts, not formats such as "%lld pt" or
// shortcut labels such as "⌃⌥Space".
bool isEnglishMessage(const QString &key)
{
    // U+2303 is the control-key sign that opens shortcut labels.
    if (key.startsWith(QChar(0x2303)))
        return false;
    static const QRegularExpression format(QStringLiteral("%[a-z@.0-9]+"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    // Removes format specifiers before looking for three Latin letters in a row, so "%lld pt"
    // leaves only " pt" and is not a message, while "Run failed" is.
    return !hasChinese(key) && word.match(QString(key).remove(format)).hasMatch();
}

bool writesWithHan(const QString &language)
{
    // Only these languages may keep Han characters in their renderings.
    return language.startsWith(QLatin1String("zh")) || language == QLatin1String("ja");
}

TEST(StringTablesTest, EveryInterfaceLanguageRendersEveryKey)
{
    const QSet<QString> keys = tableKeys(QStringLiteral("en"));
    const QStringList &languages = AppLocalization::supportedInterfaceLanguages();
    EXPECT_EQ(languages.size(), 33);
    for (const QString &language : languages) {
        SCOPED_TRACE(language.toStdString());
        const QHash<QString, QString> entries = tableEntries(language);
        // Every table must hold exactly the English table's keys, with none missing and none
        // extra.
        EXPECT_EQ(QSet<QString>(entries.keyBegin(), entries.keyEnd()), keys) << "the same keys as the English table";
        for (const QString &key : keys) {
            const QString rendering = entries.value(key);
            EXPECT_FALSE(rendering.trimmed().isEmpty()) << key.toStdString();
            // Differing placeholder lists would fill a rendering with the wrong arguments or leave
            // one unfilled.
            EXPECT_EQ(placeholders(rendering), placeholders(key)) << key.toStdString() << " -> " << rendering.toStdString();
            // Other languages must not keep a Chinese key or fragment untranslated.
            if (!writesWithHan(language)) {
                EXPECT_FALSE(hasChinese(rendering)) << "left in Chinese: " << key.toStdString();
            }
            // What the interface shows comes from the compiled table.
            EXPECT_EQ(AppLocalization::text(key, language, tables), rendering) << key.toStdString();
        }
    }
}

TEST(StringTablesTest, ChineseTablesRenderTheEnglishMessagesInChinese)
{
    int messages = 0;
    for (const QString &key : tableKeys(QStringLiteral("en"))) {
        // Only English-text keys are checked here; Chinese keys are covered by the English test
        // above.
        if (!isEnglishMessage(key))
            continue;
        ++messages;
        for (const char *language : {"zh-Hans", "zh-Hant"}) {
            EXPECT_TRUE(hasChinese(AppLocalization::text(key, QString::fromLatin1(language), tables)))
                << language << ": " << key.toStdString();
        }
    }
    // More than ten messages, so the loop cannot pass by skipping every key.
    EXPECT_GT(messages, 10);
}

// Keys name Apple's service, Finder and the menu bar; every table renders them as what
// Linux has.
TEST(StringTablesTest, NoTableNamesMacOSPlaces)
{
    // Reads the zh-Hans source table directly, since its keys are the Chinese texts themselves.
    const QHash<QString, QString> simplified = tableEntries(QStringLiteral("zh-Hans"));
    EXPECT_EQ(simplified.value(QStringLiteral("苹果内置翻译")), QStringLiteral("系统离线翻译（Apertium）"));
    EXPECT_EQ(simplified.value(QStringLiteral("在 Finder 中显示模型")), QStringLiteral("在文件管理器中显示模型"));
    EXPECT_EQ(simplified.value(QStringLiteral("选区翻译")), QStringLiteral("选区翻译")) << "Chinese keys render as themselves";
    // Only renderings are checked, never keys, since keys may keep the old names.
    static const QRegularExpression macOS(QStringLiteral("Finder|macOS|Apple|苹果|蘋果|菜单栏|選單列"));
    for (const QString &language : AppLocalization::supportedInterfaceLanguages()) {
        const QHash<QString, QString> entries = tableEntries(language);
        for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
            EXPECT_FALSE(macOS.match(it.value()).hasMatch()) << language.toStdString() << ": " << it.value().toStdString();
        }
    }
}

TEST(StringTablesTest, AssembledMessagesRenderInEveryLanguage)
{
    const QString notReady = QStringLiteral("Local Hy-MT2 is not ready. Open Settings and start the local model.");
    for (const QString &language : AppLocalization::supportedInterfaceLanguages()) {
        SCOPED_TRACE(language.toStdString());
        // Renders in the loop's language through the compiled tables.
        const auto shown = [&](const QString &message) {
            return AppLocalization::localizedMessage(message, language, tables);
        };
        // The prefix and the English tail are rendered separately, so the whole must contain the
        // tail's own rendering.
        const QString failure = shown(QStringLiteral("运行失败：") + notReady);
        EXPECT_TRUE(failure.contains(AppLocalization::text(notReady, language, tables))) << failure.toStdString();
        const QString measured = shown(QStringLiteral("完成 12 条测量。导出 JSON 可查看每条原文和译文。"));
        // Counts, HTTP codes, application names and package names must survive in every language.
        EXPECT_TRUE(measured.contains(QStringLiteral("12"))) << measured.toStdString();
        const QString status = shown(QStringLiteral("本机推理服务返回 HTTP 503，未生成成功报告。"));
        EXPECT_TRUE(status.contains(QStringLiteral("503"))) << status.toStdString();
        const QString source = shown(QStringLiteral("Gedit · 系统选区"));
        EXPECT_TRUE(source.contains(QStringLiteral("Gedit"))) << source.toStdString();
        const QString missing = shown(QStringLiteral("缺少文字识别的语言数据。请安装 Debian 软件包 tesseract-ocr-chi-sim。"));
        EXPECT_TRUE(missing.contains(QStringLiteral("tesseract-ocr-chi-sim"))) << missing.toStdString();
        // In languages written without Han, no Chinese fragment may be left in any assembled
        // message.
        if (!writesWithHan(language)) {
            for (const QString &message : {failure, measured, status, source, missing})
                EXPECT_FALSE(hasChinese(message)) << message.toStdString();
        }
    }
}

// Every Chinese text literal in the code is a key of the English table, so no text
// the interface shows is left untranslated. Prompts sent to the model and the texts
// that measurements translate are not interface texts; regular expressions are not either.
TEST(StringTablesTest, EveryChineseTextOfTheCodeIsAKey)
{
    const QSet<QString> keys = tableKeys(QStringLiteral("en"));
    // These files hold model prompts and sample texts, which are not interface texts and are
    // skipped.
    const QStringList prompts{QStringLiteral("localmodel/Rephrasing.cpp"), QStringLiteral("localmodel/HyMTTranslationEngine.cpp"),
                              QStringLiteral("benchmark/SampleTexts.cpp")};
    // Captures a literal's body after QStringLiteral(, QLatin1String(, QString::fromUtf8( or a u
    // prefix; escaped characters such as \" are taken whole, so an inner quote does not end the
    // match.
    static const QRegularExpression literal(QStringLiteral(R"re((?:QStringLiteral|QLatin1String|QString::fromUtf8|u)\(?"((?:[^"\\]|\\.)*)")re"));
    // Qt's %1 to %9 arguments; a literal counts as known if the table has the same text with %ld
    // or %@ in their place.
    static const QRegularExpression qtArgument(QStringLiteral("%[0-9]"));
    int checked = 0;
    QDirIterator it(sources, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(sources).relativeFilePath(path);
        if (prompts.contains(relative))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString code = QString::fromUtf8(file.readAll());
        for (auto match = literal.globalMatch(code); match.hasNext();) {
            // Only \n is unescaped, turning the two characters into a newline so literals match
            // keys that span lines.
            const QString text = match.next().captured(1).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
            // Literals without Han are not interface texts in Chinese, and those starting with ^
            // are taken as regular expressions.
            if (!hasChinese(text) || text.startsWith(QLatin1Char('^')))
                continue;
            ++checked;
            const bool known = keys.contains(text) || keys.contains(QString(text).replace(qtArgument, QStringLiteral("%ld")))
                || keys.contains(QString(text).replace(qtArgument, QStringLiteral("%@")));
            EXPECT_TRUE(known) << relative.toStdString() << ": " << text.toStdString();
        }
    }
    // More than 40 literals checked, so the scan must really have reached the code.
    EXPECT_GT(checked, 40);
}

} // namespace
} // namespace tolvi
