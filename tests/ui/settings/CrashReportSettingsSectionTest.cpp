// The crash-report section offscreen, over a real reporter: the switch is the consent,
// the texts are Chinese for a Chinese interface and English for any other, and the red
// line shows only while pending reports could not be deleted.
#include "core/SettingsStore.h"
#include "crashreporting/CrashReporter.h"
#include "ui/settings/CrashReportSettingsSection.h"

#include "support/ScriptedCrashDiagnostics.h"
#include "support/TestEnvironment.h"
#include "support/WidgetInspection.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>

namespace tolvi {
namespace {

using Key = SettingsStore::Key;
using test::named;

class CrashReportSettingsSectionTest : public testing::Test {
protected:
    QTemporaryDir folder;
    SettingsStore settings{folder.filePath(QStringLiteral("Tolvi.conf"))};
    QString storage = folder.filePath(QStringLiteral("crash-reports.json"));
    test::ScriptedCrashDiagnostics diagnostics;
};

TEST_F(CrashReportSettingsSectionTest, TheSwitchIsTheConsent)
{
    CrashReporter reporter(settings, diagnostics, test::keptIn(storage));
    CrashReportSettingsSection section(reporter, settings);
    section.show();
    QCheckBox *consent = named<QCheckBox>(section, QStringLiteral("匿名崩溃报告（可选）"));
    ASSERT_TRUE(consent);
    EXPECT_FALSE(consent->isChecked()) << "off by default";
    consent->click();
    EXPECT_TRUE(reporter.isEnabled());
    EXPECT_TRUE(settings.boolean(Key::anonymousCrashReportsEnabled));
    reporter.setEnabled(false);
    EXPECT_FALSE(consent->isChecked()) << "the switch follows the reporter";
}

TEST_F(CrashReportSettingsSectionTest, ChineseInterfacesReadChineseAndEveryOtherEnglish)
{
    CrashReporter reporter(settings, diagnostics, test::keptIn(storage));
    CrashReportSettingsSection section(reporter, settings);
    const struct {
        const char *language;
        const char *title;
        const char *consent;
        const char *captionStart;
    } cases[] = {
        {"zh-Hans", "诊断", "匿名崩溃报告（可选）", "默认关闭。开启后，仅发送崩溃类型、App 与 Linux 版本"},
        {"zh-Hant", "诊断", "匿名崩溃报告（可选）", "默认关闭。"},
        {"en", "Diagnostics", "Anonymous crash reports (optional)", "Off by default. Sends only crash type, app and Linux versions"},
        {"ja", "Diagnostics", "Anonymous crash reports (optional)", "Off by default."},
    };
    for (const auto &example : cases) {
        const QString language = QString::fromUtf8(example.language);
        settings.setString(Key::interfaceLanguage, language);
        EXPECT_EQ(CrashReportSettingsSection::title(language), QString::fromUtf8(example.title)) << example.language;
        EXPECT_TRUE(named<QCheckBox>(section, QString::fromUtf8(example.consent))) << example.language;
        const QList<QLabel *> labels = section.findChildren<QLabel *>();
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const QLabel *label) {
            return label->text().startsWith(QString::fromUtf8(example.captionStart)) && label->text().contains(QStringLiteral("7"));
        })) << example.language;
    }
}

TEST_F(CrashReportSettingsSectionTest, AFailedCleanupShowsInRedUntilItSucceeds)
{
    QDir().mkpath(storage + QStringLiteral("/in-the-way"));
    CrashReporter failed(settings, diagnostics, test::keptIn(storage));
    CrashReportSettingsSection section(failed, settings);
    section.show();
    QLabel *error = named<QLabel>(section, QStringLiteral("报告发送已关闭，但无法删除本地待发送报告。请检查本机文件权限后重启应用重试。"));
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->isVisible());

    QDir(storage).removeRecursively();
    CrashReporter cleaned(settings, diagnostics, test::keptIn(storage));
    CrashReportSettingsSection later(cleaned, settings);
    later.show();
    EXPECT_FALSE(named<QLabel>(later, error->text())->isVisible());
}

} // namespace
} // namespace tolvi
