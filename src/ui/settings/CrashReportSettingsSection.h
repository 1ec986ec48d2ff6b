#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;

namespace tolvi {

class CrashReporter;
class SettingsStore;

// The Settings window's consent switch for anonymous crash reports, what the reports
// hold and how long they wait, and, while pending reports could not be deleted, why.
// Its texts are Chinese for a Chinese interface and English for every other.
class CrashReportSettingsSection final : public QWidget {
    Q_OBJECT
public:
    CrashReportSettingsSection(CrashReporter &reporter, SettingsStore &settings, QWidget *parent = nullptr);

    // The section's header in the interface language.
    static QString title(const QString &interfaceLanguage);

private:
    void render();

    CrashReporter &reporter_;
    SettingsStore &settings_;
    QCheckBox *enabled_;
    QLabel *caption_;
    QLabel *cleanupError_;
};

} // namespace tolvi
