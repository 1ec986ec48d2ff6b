#include "ui/settings/CrashReportSettingsSection.h"

#include "core/SettingsStore.h"
#include "crashreporting/CrashReporter.h"
#include "localization/AppLocalization.h"
#include "ui/common/WindowAppearance.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tolvi {

using WindowAppearance::setLabel;

namespace {

QString chosen(bool chinese, const char *chineseText, const char *englishText)
{
    return QString::fromUtf8(chinese ? chineseText : englishText);
}

} // namespace

CrashReportSettingsSection::CrashReportSettingsSection(CrashReporter &reporter, SettingsStore &settings,
                                                       QWidget *parent)
    : QWidget(parent)
    , reporter_(reporter)
    , settings_(settings)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    enabled_ = new QCheckBox(this);
    caption_ = WindowAppearance::wrappedLabel(this);
    WindowAppearance::makeSecondary(caption_);
    cleanupError_ = WindowAppearance::wrappedLabel(this);
    WindowAppearance::makeError(cleanupError_);
    layout->addWidget(enabled_);
    layout->addWidget(caption_);
    layout->addWidget(cleanupError_);

    connect(enabled_, &QCheckBox::toggled, &reporter_, &CrashReporter::setEnabled);
    connect(&reporter_, &CrashReporter::isEnabledChanged, this, &CrashReportSettingsSection::render);
    connect(&reporter_, &CrashReporter::cleanupFailedChanged, this, &CrashReportSettingsSection::render);
    connect(&settings_, &SettingsStore::changed, this, [this](SettingsStore::Key key) {
        if (key == SettingsStore::Key::interfaceLanguage)
            render();
    });
    render();
}

QString CrashReportSettingsSection::title(const QString &interfaceLanguage)
{
    return chosen(AppLocalization::usesChinese(interfaceLanguage), "诊断", "Diagnostics");
}

void CrashReportSettingsSection::render()
{
    const bool chinese = AppLocalization::usesChinese(settings_.string(SettingsStore::Key::interfaceLanguage));
    setLabel(enabled_, chosen(chinese, "匿名崩溃报告（可选）", "Anonymous crash reports (optional)"));
    setLabel(caption_,
             chosen(chinese,
                    "默认关闭。开启后，仅发送崩溃类型、App 与 Linux 版本、芯片架构及应用代码堆栈位置。"
                    "报告绝不包含原文、译文、选中的文字、剪贴板内容、电子邮件地址、设备标识符、用户名或文件路径。"
                    "待发送报告超过 7 天后，会在应用下次处理报告时丢弃；关闭后取消发送并删除待发送报告，"
                    "已送达的报告无法撤回。网络服务会处理 IP 地址，但不会将其存入报告或访问日志。",
                    "Off by default. Sends only crash type, app and Linux versions, chip architecture, and app code "
                    "stack positions. Reports never contain source text, translations, selections, clipboard "
                    "contents, email addresses, device identifiers, user names, or file paths. Pending reports "
                    "older than 7 days are discarded the next time the app processes reports. Turning this off "
                    "cancels uploads and deletes pending reports; reports already delivered cannot be recalled. "
                    "The network service processes your IP address but does not store it in reports or access "
                    "logs."));
    setLabel(cleanupError_, chosen(chinese,
                                   "报告发送已关闭，但无法删除本地待发送报告。请检查本机文件权限后重启应用重试。",
                                   "Reporting is off, but pending local reports could not be deleted. Check local "
                                   "file permissions and restart the app to retry cleanup."));
    cleanupError_->setVisible(reporter_.cleanupFailed());
    const QSignalBlocker blocker(enabled_);
    enabled_->setChecked(reporter_.isEnabled());
}

} // namespace tolvi
