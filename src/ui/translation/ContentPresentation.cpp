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
    Q_UNREACHABLE();
}

QString phaseLine(LoadingPhase phase, const QString &activeEngine, const QString &preference)
{
    if (phase == LoadingPhase::reading)
        return AppLocalization::text(QStringLiteral("正在从原应用获取文字"), preference);
    if (phase == LoadingPhase::recognizing)
        return AppLocalization::text(QStringLiteral("本机离线识别，图像不会离开这台电脑"), preference);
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
    const QString languages = AppLocalization::locale(preference).createSeparatedList(names);
    return AppLocalization::format(recognition.origin == ImageOrigin::screen ? QStringLiteral("屏幕区域 · 识别语言：%@")
                                                                            : QStringLiteral("图片 · 识别语言：%@"),
                                   {languages}, preference);
}

QString measurement(const std::optional<BenchmarkReport> &report, const QString &preference)
{
    if (!report || report->samples.isEmpty())
        return {};
    return report->engine + QStringLiteral(" · ")
        + AppLocalization::format(QStringLiteral("%.0f 毫秒"), {report->samples.first().milliseconds}, preference);
}

} // namespace tolvi::ContentPresentation
