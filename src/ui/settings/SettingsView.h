#pragma once

#include <QScrollArea>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QVBoxLayout;

namespace tolvi {

class AppUpdater;
class CrashReporter;
class FileManager;
class ModelSection;
class SettingsController;
class SettingsStore;

// The Settings window: one scrolling form of sections, each control bound to a setting
// or an operation of the controller; it renders the controller's state and forwards
// what the user does. Its locale, direction and theme follow the settings.
class SettingsView final : public QScrollArea {
    Q_OBJECT
public:
    SettingsView(std::shared_ptr<SettingsController> controller, SettingsStore &settings, FileManager &files,
                 AppUpdater &updater, CrashReporter &crashReporter, QWidget *parent = nullptr);
    ~SettingsView() override;

    SettingsController &controller() const { return *controller_; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QVBoxLayout *addSection(QLabel *&title);
    void connectController();
    void render();
    // A shortcut's binding by the desktop and its problem, each shown only when there is one.
    void renderShortcutState(QLabel *bindingLine, QLabel *errorLine, const QString &binding, const QString &error,
                             const QString &language);
    // Widens the window where a language's texts need more room than it has.
    void fitContentWidth();
    // Keeps the save error above the scrolling form, in sight whichever control changed.
    void placeSaveError();

    std::shared_ptr<SettingsController> controller_;
    QVBoxLayout *form_ = nullptr;
    QLabel *saveError_ = nullptr;

    QLabel *interfaceTitle_ = nullptr;
    QLabel *interfaceLanguageLabel_ = nullptr;
    QComboBox *interfaceLanguage_ = nullptr;

    QLabel *translationTitle_ = nullptr;
    QLabel *engineLabel_ = nullptr;
    QComboBox *engine_ = nullptr;
    QLabel *sourceLabel_ = nullptr;
    QComboBox *source_ = nullptr;
    QLabel *targetLabel_ = nullptr;
    QComboBox *target_ = nullptr;
    QLabel *translationNote_ = nullptr;
    QCheckBox *autoTranslate_ = nullptr;

    QLabel *appearanceTitle_ = nullptr;
    QCheckBox *alwaysOnTop_ = nullptr;
    QLabel *themeLabel_ = nullptr;
    QComboBox *theme_ = nullptr;
    QLabel *fontSizeLabel_ = nullptr;
    QSlider *fontSize_ = nullptr;
    QLabel *fontSizeValue_ = nullptr;

    QLabel *actionsTitle_ = nullptr;
    QLabel *shortcutLabel_ = nullptr;
    QComboBox *shortcut_ = nullptr;
    QLabel *shortcutNote_ = nullptr;
    QLabel *shortcutBinding_ = nullptr;
    QLabel *shortcutError_ = nullptr;
    QLabel *regionShortcutLabel_ = nullptr;
    QComboBox *regionShortcut_ = nullptr;
    QLabel *regionShortcutNote_ = nullptr;
    QLabel *regionShortcutBinding_ = nullptr;
    QLabel *regionShortcutError_ = nullptr;
    QCheckBox *login_ = nullptr;
    QLabel *loginMessage_ = nullptr;

    QLabel *modelTitle_ = nullptr;
    ModelSection *model_ = nullptr;

    QLabel *permissionsTitle_ = nullptr;
    QLabel *permissionLabel_ = nullptr;
    QLabel *permission_ = nullptr;
    QPushButton *openPermission_ = nullptr;
    QPushButton *refreshPermission_ = nullptr;

    QLabel *crashReportsTitle_ = nullptr;

    QLabel *helpTitle_ = nullptr;
    QLabel *help_ = nullptr;
    QLabel *privacy_ = nullptr;
    QLabel *mail_ = nullptr;

    QLabel *versionTitle_ = nullptr;
    QLabel *versionLabel_ = nullptr;
    QLabel *version_ = nullptr;
    QLabel *modelNote_ = nullptr;
};

} // namespace tolvi
