/*
 * Turns translation window state into the localized strings that the window shows. It covers the
 * busy card's title and line for each loading phase, where recognized text came from and in which
 * languages, the compact form's timing line, and the hint for an empty selection. Each function
 * takes the interface language preference and hands Chinese source text to AppLocalization, either
 * as a text key or as a pattern whose %@ or %.0f placeholders are filled from a value list. The
 * functions keep no state, so ContentView can call them on every render.
 */
#include "ui/translation/ContentPresentation.h"

#include "core/EngineIdentifiers.h"
#include "localization/AppLocalization.h"

namespace tolvi::ContentPresentation {

QString phaseTitle(LoadingPhase phase, const QString &preference)
{
    switch (phase) {
    case LoadingPhase::reading:
        return AppLocalization::text(QStringLiteral("正在读取选区"), preference);
    case LoadingPhase::preparing:
        return AppLocalization::text(QStringLiteral("正在准备翻译引擎"), preference);
    case LoadingPhase::translating:
        return AppLocalization::text(QStringLiteral("正在生成译文"), preference);
    case LoadingPhase::rephrasing:
        return AppLocalization::text(QStringLiteral("正在润色原文"), preference);
    case LoadingPhase::recognizing:
        return AppLocalization::text(QStringLiteral("正在识别文字"), preference);
    }
    // Every enumerator returns above, and the switch has no default, so this line is reached only
    // if phase holds a value outside the enum.
    Q_UNREACHABLE();
}

QString phaseLine(LoadingPhase phase, const QString &activeEngine, const QString &preference)
{
    if (phase == LoadingPhase::reading)
        return AppLocalization::text(QStringLiteral("正在从原应用获取文字"), preference);
    if (phase == LoadingPhase::recognizing)
        return AppLocalization::text(QStringLiteral("本机离线识别，图像不会离开这台电脑"), preference);
    // Reading and recognizing have their own lines, so this covers preparing, translating and
    // rephrasing. The system engine identifier gets the built-in engine's line, and any other
    // engine gets the local model's line.
    return AppLocalization::text(activeEngine == EngineIdentifier::system
                                     ? QStringLiteral("苹果内置翻译 · 首次使用可能需要下载语言资源")
                                     : QStringLiteral("混元 Hy-MT2 · 本机模型"),
                                 preference);
}

QString recognitionLine(const Recognition &recognition, const QString &preference)
{
    QStringList names;
    for (const QString &code : recognition.languages)
        names.append(AppLocalization::languageName(code, preference));
    // The language names are joined with the interface locale's own list separators. An empty
    // language list gives an empty joined string.
    const QString languages = AppLocalization::locale(preference).createSeparatedList(names);
    return AppLocalization::format(recognition.origin == ImageOrigin::screen ? QStringLiteral("屏幕区域 · 识别语言：%@")
                                                                            : QStringLiteral("图片 · 识别语言：%@"),
                                   {languages}, preference);
}

QString measurement(const std::optional<BenchmarkReport> &report, const QString &preference)
{
    // A report with no samples counts as no report, and an empty result hides the line. Otherwise
    // only the first sample is shown, rounded by %.0f; for example, 412.6 ms reads as 413. The
    // engine name is put in front untranslated.
    if (!report || report->samples.isEmpty())
        return {};
    return report->engine + QStringLiteral(" · ")
        + AppLocalization::format(QStringLiteral("%.0f 毫秒"), {report->samples.first().milliseconds}, preference);
}

QString selectionHint(const ContentController::ShortcutState &shortcut, bool hasTrayItem, const QString &preference)
{
    // A shortcut counts as working only when a choice other than "none" is set and no problem is
    // reported.
    if (shortcut.choice != QLatin1String("none") && shortcut.problem.isEmpty()) {
        // A binding the desktop reports wins as written. Otherwise the label is derived from the
        // choice: "space" gives ⌃⌥Space, and any other choice gives ⌃⌥T.
        const QString trigger = !shortcut.binding.isEmpty() ? shortcut.binding
            : AppLocalization::text(shortcut.choice == QLatin1String("space") ? QStringLiteral("⌃⌥Space")
                                                                              : QStringLiteral("⌃⌥T"),
                                    preference);
        return AppLocalization::format(QStringLiteral("请在原应用选中文字，再按 %@。"), {trigger}, preference);
    }
    if (hasTrayItem)
        return AppLocalization::text(QStringLiteral("请在原应用选中文字，再点菜单栏翻译图标。"), preference);
    return AppLocalization::text(QStringLiteral("请在原应用选中文字，再从主窗口的“翻译”菜单选择“翻译选中文字”。"), preference);
}

} // namespace tolvi::ContentPresentation
