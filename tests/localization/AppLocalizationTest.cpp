/*
 * Tests AppLocalization against the compiled string tables in TOLVI_TABLES_DIR. The areas covered
 * are the list of interface languages, how a stored preference and the system's preferred
 * languages resolve to one code, the right-to-left and Chinese checks, language names, and key
 * lookup with its fallback. They also cover printf-style formatting and localizedMessage, which
 * splits messages built from Chinese parts and renders each part. Lookups read only the folder
 * they are given, so a folder without tables leaves every key as it is. The expected renderings
 * are exact, so a change to one of these table entries must be made here too.
 */
#include "localization/AppLocalization.h"

#include "support/TestEnvironment.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tolvi {
namespace {

using namespace AppLocalization;

// Set at build time to the folder whose compiled tables every lookup here reads.
const QString tables = QStringLiteral(TOLVI_TABLES_DIR);

QString translated(const QString &message, const char *language)
{
    return localizedMessage(message, QString::fromLatin1(language), tables);
}

TEST(AppLocalization, SupportedLanguagesAreTheCatalogueWithFilipino)
{
    // 33 codes with English first; Filipino is listed as "fil", and "tl" is not a member, although
    // it still resolves to "fil".
    const QStringList &codes = supportedInterfaceLanguages();
    EXPECT_EQ(codes.size(), 33);
    EXPECT_EQ(codes.first(), QStringLiteral("en"));
    EXPECT_TRUE(codes.contains(QStringLiteral("fil")));
    EXPECT_FALSE(codes.contains(QStringLiteral("tl")));
}

TEST(AppLocalization, ResolvesThePreferenceAgainstTheSystemList)
{
    // "system" walks the preferred list and takes the first supported language with its region
    // dropped ("de-AT" gives "de", "xx" is skipped), or "en" if none match. Chinese picks its
    // script from the script or region ("zh-TW" and "zh_HK" give "zh-Hant"; bare "zh" gives
    // "zh-Hans"). An explicit preference is used without the system list, with its region dropped
    // ("pt-BR" gives "pt"). An unsupported one ("xx") gives "en".
    const struct {
        const char *preference;
        QStringList preferred;
        const char *expected;
    } cases[] = {
        {"system", {}, "en"},
        {"system", test::strings({"de-AT", "fr"}), "de"},
        {"system", test::strings({"xx", "ja-JP"}), "ja"},
        {"system", test::strings({"xx"}), "en"},
        {"system", test::strings({"zh-Hant-TW"}), "zh-Hant"},
        {"system", test::strings({"zh-Hans-CN"}), "zh-Hans"},
        {"system", test::strings({"zh"}), "zh-Hans"},
        {"system", test::strings({"zh-TW"}), "zh-Hant"},
        {"system", test::strings({"zh_HK"}), "zh-Hant"},
        {"system", test::strings({"tl-PH"}), "fil"},
        {"system", test::strings({"en-GB", "de"}), "en"},
        {"system", test::strings({"fr-CA"}), "fr"},
        {"system", test::strings({"pt-BR"}), "pt"},
        {"fil", test::strings({"de"}), "fil"},
        {"zh-Hant", test::strings({"de"}), "zh-Hant"},
        {"ja", test::strings({"de"}), "ja"},
        {"xx", test::strings({"de"}), "en"},
        {"pt-BR", {}, "pt"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(resolvedLanguage(QString::fromLatin1(c.preference), c.preferred), QLatin1String(c.expected))
            << c.preference << " " << c.preferred.join(QLatin1Char(',')).toStdString();
}

TEST(AppLocalization, AnAbsentSettingMeansSimplifiedChinese)
{
    // With no setting stored, the preference reads as "zh-Hans", so usesChinese() holds and a
    // Chinese key renders as itself when no language is given.
    EXPECT_EQ(storedPreference(), QStringLiteral("zh-Hans"));
    EXPECT_TRUE(usesChinese());
    EXPECT_EQ(text(QStringLiteral("翻译"), {}, tables), QStringLiteral("翻译"));
}

TEST(AppLocalization, RightToLeftAndChineseFollowTheResolvedLanguage)
{
    for (const char *code : {"ar", "fa", "he", "ur"})
        EXPECT_TRUE(isRightToLeft(QString::fromLatin1(code))) << code;
    for (const char *code : {"en", "zh-Hans", "ja", "hi", "fil"})
        EXPECT_FALSE(isRightToLeft(QString::fromLatin1(code))) << code;
    EXPECT_TRUE(usesChinese(QStringLiteral("zh-Hant")));
    EXPECT_FALSE(usesChinese(QStringLiteral("ja")));
    // locale() turns an interface code into the QLocale used for formatting.
    EXPECT_EQ(locale(QStringLiteral("de")).language(), QLocale::German);
}

TEST(AppLocalization, LanguageNames)
{
    EXPECT_EQ(nativeName(QStringLiteral("ja")), QStringLiteral("日本語"));
    EXPECT_EQ(nativeName(QStringLiteral("de")), QStringLiteral("Deutsch"));
    // An unknown code has no native name and comes back as the code itself; languageName does the
    // same for "qq".
    EXPECT_EQ(nativeName(QStringLiteral("qq")), QStringLiteral("qq"));
    EXPECT_EQ(languageName(QStringLiteral("de"), QStringLiteral("en")), QStringLiteral("German"));
    // languageName names a language in the interface language given second, and it names "tl" as
    // Filipino.
    EXPECT_EQ(languageName(QStringLiteral("tl"), QStringLiteral("en")), QStringLiteral("Filipino"));
    EXPECT_EQ(languageName(QStringLiteral("fr"), QStringLiteral("zh-Hans")), QStringLiteral("法语"));
    EXPECT_EQ(languageName(QStringLiteral("qq"), QStringLiteral("en")), QStringLiteral("qq"));
}

TEST(AppLocalization, TextFallsBackToTheKey)
{
    // A missing key, or a folder with no tables, returns the key unchanged; Japanese has its own
    // rendering, not the Chinese one.
    EXPECT_EQ(text(QStringLiteral("翻译"), QStringLiteral("en"), tables), QStringLiteral("Translate"));
    EXPECT_EQ(text(QStringLiteral("翻译"), QStringLiteral("zh-Hant"), tables), QStringLiteral("翻譯"));
    EXPECT_EQ(text(QStringLiteral("没有这个键"), QStringLiteral("en"), tables), QStringLiteral("没有这个键"));
    EXPECT_EQ(text(QStringLiteral("翻译"), QStringLiteral("ja"), tables), QStringLiteral("翻訳"));
    QTemporaryDir empty;
    EXPECT_EQ(text(QStringLiteral("翻译"), QStringLiteral("en"), empty.path()), QStringLiteral("翻译"));
    // Keys that name the built-in service and the file browser keep their wording but render with
    // the Linux service and the file manager.
    EXPECT_EQ(text(QStringLiteral("苹果内置翻译"), QStringLiteral("zh-Hans"), tables), QStringLiteral("系统离线翻译（Apertium）"));
    EXPECT_EQ(text(QStringLiteral("在 Finder 中显示模型"), QStringLiteral("zh-Hans"), tables),
              QStringLiteral("在文件管理器中显示模型"));
}

TEST(AppLocalization, FormatFillsPlaceholdersInTheInterfaceLocale)
{
    // Placeholders follow the interface locale: "%.0f" rounds 1234.6 to 1235 and English groups it
    // as "1,235"; "%ld" takes an integer, "%@" a string, and "%%" gives one "%".
    EXPECT_EQ(format(QStringLiteral("%.0f 毫秒"), {1234.6}, QStringLiteral("en"), tables), QStringLiteral("1,235 ms"));
    EXPECT_EQ(format(QStringLiteral("%ld 秒"), {42}, QStringLiteral("zh-Hans"), tables), QStringLiteral("42 秒"));
    EXPECT_EQ(format(QStringLiteral("%@ · 系统选区"), {QStringLiteral("Kate")}, QStringLiteral("en"), tables),
              QStringLiteral("Kate · System selection"));
    EXPECT_EQ(format(QStringLiteral("100%% %@"), {QStringLiteral("x")}, QStringLiteral("en"), tables),
              QStringLiteral("100% x"));
    // In a right-to-left text a left-to-right one keeps its order: "440 MiB", not "MiB 440".
    const QString isolated = QChar(0x2068) + QStringLiteral("440 MiB") + QChar(0x2069);
    // In Arabic the filled-in value is wrapped in U+2068 and U+2069, isolating it so it keeps its
    // left-to-right order.
    EXPECT_TRUE(format(QStringLiteral("%@（此安装未附带）"), {QStringLiteral("440 MiB")}, QStringLiteral("ar"), tables)
                    .startsWith(isolated));
    // localizedMessage isolates an untranslated tail the same way in Hebrew.
    EXPECT_TRUE(localizedMessage(QStringLiteral("运行失败：connection refused"), QStringLiteral("he"), tables)
                    .contains(QChar(0x2068) + QStringLiteral("connection refused") + QChar(0x2069)));
}

TEST(AppLocalization, LocalizedMessagesTakeAssembledMessagesApart)
{
    // Known prefixes such as "运行失败：" are rendered and the rest is looked up on its own, so an
    // unknown tail ("connection refused") is kept and prefixes can nest. Numbers in parentheses,
    // HTTP codes and counts are carried over; an HTTP code of twenty digits shows as 0. The part
    // before " · " is an application name and is never translated, even when it is Chinese. A
    // message with no known part passes through unchanged.
    const struct {
        QString message;
        const char *language;
        const char *expected;
    } cases[] = {
        {QStringLiteral("结果可能改变了原意，已拦截。请重试。"), "en",
         "The result may have changed the meaning and was blocked. Please try again."},
        {QStringLiteral("运行失败：请输入非空原文。"), "en", "Run failed: Please enter some source text."},
        {QStringLiteral("运行失败：connection refused"), "en", "Run failed: connection refused"},
        {QStringLiteral("导出失败：运行失败：请输入非空原文。"), "en",
         "Export failed: Run failed: Please enter some source text."},
        {QStringLiteral("无法监听快捷键（-9878）。"), "en", "Cannot listen for the shortcut (-9878)."},
        {QStringLiteral("快捷键可能被其他应用占用（-9878），请换一个。"), "en",
         "The shortcut may be taken by another app (-9878). Choose a different one."},
        {QStringLiteral("本机推理服务返回 HTTP 404，未生成成功报告。"), "en",
         "The local inference service returned HTTP 404. No successful report was produced."},
        {QStringLiteral("本机推理服务返回 HTTP 99999999999999999999，未生成成功报告。"), "en",
         "The local inference service returned HTTP 0. No successful report was produced."},
        {QStringLiteral("完成 12 条测量。导出 JSON 可查看每条原文和译文。"), "en",
         "Completed 12 measurements. Export JSON to see each source text and translation."},
        {QStringLiteral("Kate · 系统选区"), "en", "Kate · System selection"},
        {QStringLiteral("终端 · 自动复制选区（已更新剪贴板）"), "en",
         "终端 · Copied selection automatically (clipboard updated)"},
        {QStringLiteral("Local Hy-MT2 is not ready. Open Settings and start the local model."), "zh-Hant",
         "本機 Hy-MT2 尚未就緒。請開啟設定並啟動本機模型。"},
        {QStringLiteral("运行失败：Local model did not become ready within 120 seconds."), "zh-Hant",
         "執行失敗：本機模型未在 120 秒內就緒。"},
        {QStringLiteral("运行失败：请输入非空原文。"), "ja", "実行に失敗しました：原文を入力してください。"},
        {QStringLiteral("运行失败：Local model did not become ready within 120 seconds."), "zh-Hans",
         "运行失败：本地模型未在 120 秒内就绪。"},
        {QStringLiteral("something else entirely"), "en", "something else entirely"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(translated(c.message, c.language), QString::fromUtf8(c.expected)) << c.message.toStdString();
}

} // namespace
} // namespace tolvi
