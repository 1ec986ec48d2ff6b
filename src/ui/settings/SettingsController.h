#pragma once

#include "core/Cancellation.h"
#include "core/SettingsStore.h"
#include "core/TranslationLanguages.h"
#include "ui/common/Pickers.h"
#include "ui/settings/SupportLinks.h"

#include <QObject>

#include <chrono>
#include <memory>

namespace tolvi {

class LoginItem;
class RuntimeSettings;
class SelectedTextReader;
class WindowServices;

// What the Settings window is made with besides the shared objects; tests shorten the
// permission poll and choose the version and links.
struct SettingsConfiguration {
    QString version; // empty: "POC"
    SupportLinks links;
    std::chrono::milliseconds permissionPoll{1000};

    static SettingsConfiguration fromBuild();
};

// The state and operations of the Settings window, without any widget. Every setting is
// read from and written to the settings store, so open windows follow each change at
// once; the window's own state is the login toggle, its message and the drop zone's
// highlight.
//
// Made with `create`: the window's task keeps the controller alive while it waits, and
// `close` ends it.
class SettingsController final : public QObject, public std::enable_shared_from_this<SettingsController> {
    Q_OBJECT
    Q_PROPERTY(QString interfaceLanguage READ interfaceLanguage WRITE setInterfaceLanguage NOTIFY interfaceLanguageChanged)
    Q_PROPERTY(QString engine READ engine WRITE setEngine NOTIFY translationChanged)
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY translationChanged)
    Q_PROPERTY(QString target READ target WRITE setTarget NOTIFY translationChanged)
    Q_PROPERTY(bool autoTranslate READ autoTranslate WRITE setAutoTranslate NOTIFY translationChanged)
    Q_PROPERTY(bool alwaysOnTop READ alwaysOnTop WRITE setAlwaysOnTop NOTIFY appearanceChanged)
    Q_PROPERTY(QString theme READ theme WRITE setTheme NOTIFY appearanceChanged)
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize NOTIFY appearanceChanged)
    Q_PROPERTY(QString shortcut READ shortcut WRITE setShortcut NOTIFY shortcutChanged)
    Q_PROPERTY(QString regionShortcut READ regionShortcut WRITE setRegionShortcut NOTIFY shortcutChanged)
    Q_PROPERTY(bool loginEnabled READ loginEnabled NOTIFY loginChanged)
    Q_PROPERTY(QString loginMessage READ loginMessage NOTIFY loginChanged)
    Q_PROPERTY(bool modelDropTargeted READ modelDropTargeted WRITE setModelDropTargeted NOTIFY modelDropTargetedChanged)
    Q_PROPERTY(QString saveError READ saveError NOTIFY saveErrorChanged)
public:
    struct Environment {
        SettingsStore &settings;
        SelectedTextReader &reader;
        RuntimeSettings &runtime;
        WindowServices &services;
        LoginItem &login;
    };
    static std::shared_ptr<SettingsController> create(Environment environment,
                                                      SettingsConfiguration configuration = SettingsConfiguration::fromBuild());
    ~SettingsController() override;

    static constexpr int minimumFontSize = 12;
    static constexpr int maximumFontSize = 22;

    RuntimeSettings &runtime() const { return environment_.runtime; }
    SelectedTextReader &reader() const { return environment_.reader; }

    QString interfaceLanguage() const;
    QString engine() const;
    QString source() const;
    QString target() const;
    bool autoTranslate() const;
    bool alwaysOnTop() const;
    QString theme() const;
    int fontSize() const;
    QString shortcut() const;
    // The services' problem with the shortcut, a message key; empty when there is none.
    QString shortcutError() const;
    // The trigger the desktop bound, in its words; empty where the chosen one holds as it is.
    QString shortcutBinding() const;
    // The same for the shortcut that translates a region of the screen.
    QString regionShortcut() const;
    QString regionShortcutError() const;
    QString regionShortcutBinding() const;
    bool loginEnabled() const { return loginEnabled_; }
    const QString &loginMessage() const { return loginMessage_; }
    bool modelDropTargeted() const { return modelDropTargeted_; }
    // Why changes hold only until Tolvi quits, a message naming the settings file that
    // could not be written; empty while every change is saved.
    QString saveError() const;
    bool needsPermission() const;
    bool isRuntimeBusy() const;

    // The languages the source and target pickers offer for the chosen engine.
    QList<TranslationLanguage> availableLanguages() const;
    // The pickers' entries, labelled in the interface language.
    QList<Pickers::Entry> interfaceLanguages() const;
    QList<Pickers::Entry> engines() const;
    QList<Pickers::Entry> sources() const;
    QList<Pickers::Entry> targets() const;
    QList<Pickers::Entry> themes() const;
    QList<Pickers::Entry> shortcuts() const;
    QList<Pickers::Entry> regionShortcuts() const;

    QUrl helpUrl() const;
    QUrl privacyUrl() const;
    std::optional<QUrl> mailUrl() const;
    const QString &supportEmail() const { return configuration_.links.supportEmail; }
    // The application's version; "POC" when the build has none.
    QString version() const;
    // How large the model in use is, for the notes that mention it.
    QString modelSizeLabel() const;

    void setInterfaceLanguage(const QString &value);
    // Ignored while the runtime controller is busy.
    void setEngine(const QString &value);
    void setSource(const QString &value);
    void setTarget(const QString &value);
    void setAutoTranslate(bool value);
    void setAlwaysOnTop(bool value);
    void setTheme(const QString &value);
    void setFontSize(int value);
    void setShortcut(const QString &value);
    void setRegionShortcut(const QString &value);
    // Turns launching at login on or off; a failure is explained under the toggle,
    // which then shows the real state again.
    void setLoginEnabled(bool value);
    void setModelDropTargeted(bool value);

    // Starts the window's task when its content is shown: the model list, the login
    // state, the permission and the runtime's status, then a permission check every second.
    void start();
    // Ends the window's task; called when its content goes away.
    void close();

    void perform(const QString &action);
    void refreshModels();
    void importModels(const QStringList &files);
    // Imports dropped files, in order; false (the drop is refused) when there are none
    // or the runtime controller is busy.
    bool dropModels(const QStringList &files);
    void refreshPermission();
    void openPermissionSettings();

Q_SIGNALS:
    void interfaceLanguageChanged();
    void translationChanged();
    void appearanceChanged();
    void shortcutChanged();
    void loginChanged();
    void modelDropTargetedChanged();
    void permissionChanged();
    void runtimeBusyChanged();
    void saveErrorChanged();

private:
    using KeepAlive = std::shared_ptr<SettingsController>;

    SettingsController(Environment environment, SettingsConfiguration configuration);

    QCoro::Task<void> openingTask(KeepAlive keep, CancellationToken token);
    void onSettingChanged(SettingsStore::Key key);
    void setLogin(bool enabled, const QString &message);

    Environment environment_;
    SettingsConfiguration configuration_;
    CancellationSource lifetime_;
    bool started_ = false;
    bool loginEnabled_ = false;
    QString loginMessage_;
    bool modelDropTargeted_ = false;
};

} // namespace tolvi
