// The string tables against each other and against the texts the code shows.
#include "localization/AppLocalization.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace tolvi {
namespace {

const QString tables = QStringLiteral(TOLVI_TABLES_DIR);
const QString sources = QStringLiteral(TOLVI_SOURCE_DIR);

// The source texts of one Linguist table.
QSet<QString> tableKeys(const QString &language)
{
    QFile file(sources + QStringLiteral("/localization/translations/tolvi_") + language + QStringLiteral(".ts"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << language.toStdString();
    QSet<QString> keys;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("source"))
            keys.insert(reader.readElementText());
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return keys;
}

bool hasChinese(const QString &text)
{
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    return han.match(text).hasMatch();
}

TEST(StringTablesTest, EveryEnglishKeyRendersInEnglish)
{
    const QSet<QString> keys = tableKeys(QStringLiteral("en"));
    EXPECT_GT(keys.size(), 150);
    for (const QString &key : keys) {
        const QString english = AppLocalization::text(key, QStringLiteral("en"), tables);
        if (hasChinese(key)) { // a format such as "%lld pt" reads the same everywhere
            EXPECT_NE(english, key) << key.toStdString();
        }
        EXPECT_FALSE(hasChinese(english)) << key.toStdString() << " -> " << english.toStdString();
    }
}

TEST(StringTablesTest, TraditionalChineseCoversEveryKeyAndTheEnglishMessages)
{
    const QSet<QString> traditional = tableKeys(QStringLiteral("zh-Hant"));
    for (const QString &key : tableKeys(QStringLiteral("en")))
        EXPECT_TRUE(traditional.contains(key)) << key.toStdString();
    for (const char *english : {"Local Hy-MT2 is not ready. Open Settings and start the local model.",
                                "Packaged runtime verification failed. Please reinstall Tolvi.", "Proofreading",
                                "The light model comes only with a packaged local runtime, which this installation "
                                "does not have. Choose the Q4 model."})
        EXPECT_TRUE(hasChinese(AppLocalization::text(QString::fromLatin1(english), QStringLiteral("zh-Hant"), tables)))
            << english;
}

TEST(StringTablesTest, SimplifiedChineseHoldsOnlyTheLinuxRenderings)
{
    const QSet<QString> simplified = tableKeys(QStringLiteral("zh-Hans"));
    EXPECT_TRUE(simplified.contains(QStringLiteral("苹果内置翻译")));
    EXPECT_LT(simplified.size(), 20);
}

// Every Chinese text literal in the code is a key of the English table, so no text
// the interface shows is left untranslated. Prompts sent to the model and the texts
// that measurements translate are not interface texts; regular expressions are not either.
TEST(StringTablesTest, EveryChineseTextOfTheCodeIsAKey)
{
    const QSet<QString> keys = tableKeys(QStringLiteral("en"));
    const QStringList prompts{QStringLiteral("localmodel/Rephrasing.cpp"), QStringLiteral("localmodel/HyMTTranslationEngine.cpp"),
                              QStringLiteral("benchmark/SampleTexts.cpp")};
    static const QRegularExpression literal(QStringLiteral(R"re((?:QStringLiteral|QLatin1String|QString::fromUtf8|u)\(?"((?:[^"\\]|\\.)*)")re"));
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
            const QString text = match.next().captured(1).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
            if (!hasChinese(text) || text.startsWith(QLatin1Char('^')))
                continue;
            ++checked;
            const bool known = keys.contains(text) || keys.contains(QString(text).replace(qtArgument, QStringLiteral("%ld")))
                || keys.contains(QString(text).replace(qtArgument, QStringLiteral("%@")));
            EXPECT_TRUE(known) << relative.toStdString() << ": " << text.toStdString();
        }
    }
    EXPECT_GT(checked, 40);
}

} // namespace
} // namespace tolvi
