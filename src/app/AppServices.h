#pragma once

#include "crashreporting/CrashReporter.h"
#include "models/RuntimeSettings.h"
#include "selection/SelectedTextReader.h"
#include "ui/common/WindowServices.h"
#include "ui/settings/SettingsView.h"
#include "updates/AppUpdater.h"

#include <QPointer>

#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace tolvi {

class CompactWindow;
class CrashDiagnosticsSource;
class ContentView;
class DesktopSession;
class FileManager;
class GlobalShortcut;
class LoginItem;
class SettingsStore;
class SystemTranslationService;

// The application-wide services, created once at launch: the selection reader, the
// updater, the local runtime's controller, the crash reporter, the global shortcut and
// the selection panel it opens,
// the languages of the system engine, and the actions that several windows share.
// Every window is made here, with them.
class AppServices final : public WindowServices {
    Q_OBJECT
public:
    struct Platform {
        SettingsStore &settings;
        QNetworkAccessManager *network;
        SystemTranslationService &systemTranslation;
        DesktopSession &desktop;
        FileManager &files;
        GlobalShortcut &shortcut;
        LoginItem &login;
        CrashDiagnosticsSource &crashDiagnostics;
        // Where crash reports go: nowhere without an endpoint.
        CrashReporterConfiguration crashReports = {};
        // The build's update channel, and how the updater for it is made.
        std::optional<UpdateConfiguration> updateChannel = std::nullopt;
        AppUpdater::Factory makeUpdater = {};
    };

    AppServices(Platform platform, QStringList arguments, RuntimeSettingsConfiguration runtime = {},
                QObject *parent = nullptr);
    ~AppServices() override;

    SelectedTextReader &selectionReader() { return reader_; }
    RuntimeSettings &runtime() { return runtime_; }
    AppUpdater &updater() { return updater_; }
    CrashReporter &crashReporter() { return crashReporter_; }
    SettingsStore &settings() { return platform_.settings; }
    // The selection panel, once it was first shown.
    CompactWindow *panel() const { return panel_.get(); }

    // A translation window of either form, with the shared services.
    ContentView *makeContentView(bool compact, std::function<void()> onSelectionCaptured = {},
                                 QWidget *parent = nullptr);

    // The Settings window while it is open.
    SettingsView *settingsWindow() const { return settingsWindow_; }

    void applyShortcut(const QString &choice);
    void setAlwaysOnTop(bool onTop);
    void refreshAppleLanguages();

    QSet<QString> systemLanguageCodes() const override { return systemLanguageCodes_; }
    QString shortcutError() const override { return shortcutError_; }
    QString shortcutBinding() const override;
    bool hasTrayItem() const override;
    void showSelectionPanel() override;
    // Opens the one Settings window, or brings it forward when it is open.
    void openSettings() override;

private:
    void applyInterfaceLanguage();
    void keepTrackOf(std::weak_ptr<QObject> controller);
    // Lets the tasks of closed windows reach their end before what they use goes.
    void finishWindowTasks();
    void onSettingChanged(int key);
    void setShortcutError(const QString &value);

    Platform platform_;
    QStringList arguments_;
    SelectedTextReader reader_;
    AppUpdater updater_;
    RuntimeSettings runtime_;
    CrashReporter crashReporter_;
    QString shortcutError_;
    QSet<QString> systemLanguageCodes_;
    bool handlerInstalled_ = false;
    std::unique_ptr<CompactWindow> panel_;
    QPointer<SettingsView> settingsWindow_;
    QList<std::weak_ptr<QObject>> windowControllers_;
};

} // namespace tolvi
