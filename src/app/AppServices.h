#pragma once

#include "app/ShortcutRegistration.h"
#include "crashreporting/CrashReporter.h"
#include "models/RuntimeSettings.h"
#include "selection/SelectedTextReader.h"
#include "app/CompactWindow.h"
#include "ui/common/WindowServices.h"
#include "ui/translation/ContentController.h"
#include "ui/settings/SettingsView.h"
#include "updates/AppUpdater.h"

#include <QPointer>

#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace tolvi {

class CrashDiagnosticsSource;
class ContentView;
class DesktopSession;
class FileManager;
class GlobalShortcut;
class LoginItem;
class ScreenCapture;
class SettingsStore;
class SystemTranslationService;
class TextRecognizer;

// The application-wide services, created once at launch: the selection reader, the
// updater, the local runtime's controller, the crash reporter, the global shortcuts and
// the selection panel they open, the text recognizer and the region of the screen it
// reads, the languages of the system engine, and the actions that several windows share.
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
        GlobalShortcut &regionShortcut;
        ScreenCapture &screen;
        TextRecognizer &recognizer;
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
    // `region`: a compact window that reads this region of the screen.
    ContentView *makeContentView(bool compact, std::function<void()> onSelectionCaptured = {},
                                 QWidget *parent = nullptr, std::optional<ScreenRegion> region = std::nullopt);

    // The Settings window while it is open.
    SettingsView *settingsWindow() const { return settingsWindow_; }

    void applyShortcut(const QString &choice);
    void applyRegionShortcut(const QString &choice);
    void setAlwaysOnTop(bool onTop);
    void refreshAppleLanguages();

    QSet<QString> systemLanguageCodes() const override { return systemLanguageCodes_; }
    QString shortcutError() const override { return shortcut_->error(); }
    QString shortcutBinding() const override;
    bool hasTrayItem() const override;
    // How to tell whether the tray shows Tolvi's item (the item is made after the services).
    void setTrayItemShown(std::function<bool()> isShown) { trayItemShown_ = std::move(isShown); }
    QString regionShortcutError() const override { return regionShortcut_->error(); }
    QString regionShortcutBinding() const override { return regionShortcut_->binding(); }
    void showSelectionPanel() override;
    // Lets the user choose a region of the screen, then shows its text translated in the
    // selection panel (or why there is none); a second request while one is open is left out.
    void translateScreenRegion() override;
    // Opens the one Settings window, or brings it forward when it is open.
    void openSettings() override;

private:
    void applyInterfaceLanguage();
    void keepTrackOf(std::weak_ptr<QObject> controller);
    // Lets the tasks of closed windows reach their end before what they use goes.
    void finishWindowTasks();
    void onSettingChanged(int key);
    void presentPanel(CompactWindow::ContentFactory makeContent);
    QCoro::Task<void> regionTask();
    void showRegion(ScreenRegion region);

    Platform platform_;
    QStringList arguments_;
    SelectedTextReader reader_;
    AppUpdater updater_;
    RuntimeSettings runtime_;
    CrashReporter crashReporter_;
    QSet<QString> systemLanguageCodes_;
    std::unique_ptr<ShortcutRegistration> shortcut_;
    std::unique_ptr<ShortcutRegistration> regionShortcut_;
    bool choosingRegion_ = false;
    std::unique_ptr<CompactWindow> panel_;
    QPointer<SettingsView> settingsWindow_;
    QList<std::weak_ptr<QObject>> windowControllers_;
    std::function<bool()> trayItemShown_;
};

} // namespace tolvi
