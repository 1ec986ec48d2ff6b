/*
 * Backs the Settings window with state read straight from the settings store and the shared
 * objects, and folds their many signals into a few grouped change signals. Each getter asks the
 * store or a service on every call; the only values kept here are the login toggle, its message
 * and the drop highlight. Setters write to the store, and its changed signal comes back through
 * onSettingChanged as interfaceLanguageChanged, translationChanged, appearanceChanged or
 * shortcutChanged. start runs openingTask once and holds a shared pointer to the controller while
 * it waits; close cancels it through the lifetime token.
 */
#include "ui/settings/SettingsController.h"

#include "core/BuildInfo.h"
#include "core/EngineIdentifiers.h"
#include "core/Error.h"
#include "localization/AppLocalization.h"
#include "models/RuntimeSettings.h"
#include "platform/LoginItem.h"
#include "selection/SelectedTextReader.h"
#include "ui/common/WindowServices.h"

#include <QDir>

#include <algorithm>

namespace tolvi {

using Key = SettingsStore::Key;

// Takes the version from the build's TOLVI_VERSION macro and the links from
// SupportLinks::fromBuild; the permission poll keeps its one-second default.
SettingsConfiguration SettingsConfiguration::fromBuild()
{
    return {QStringLiteral(TOLVI_VERSION), SupportLinks::fromBuild()};
}

std::shared_ptr<SettingsController> SettingsController::create(Environment environment,
                                                               SettingsConfiguration configuration)
{
    // Built with new because the constructor is private, which std::make_shared cannot reach; a
    // shared owner is required because start calls shared_from_this.
    return std::shared_ptr<SettingsController>(new SettingsController(environment, std::move(configuration)));
}

SettingsController::SettingsController(Environment environment, SettingsConfiguration configuration)
    : environment_(environment)
    , configuration_(std::move(configuration))
{
    // Every store change passes through onSettingChanged, which picks the grouped signal to emit.
    connect(&environment_.settings, &SettingsStore::changed, this, &SettingsController::onSettingChanged);
    // A flip of the unsaved-changes flag is exactly when saveError's text appears or disappears.
    connect(&environment_.settings, &SettingsStore::hasUnsavedChangesChanged, this,
            &SettingsController::saveErrorChanged);
    // New system language codes change availableLanguages, so listeners refresh the source and
    // target pickers.
    connect(&environment_.services, &WindowServices::systemLanguageCodesChanged, this,
            &SettingsController::translationChanged);
    // All four shortcut error and binding signals fold into shortcutChanged, the same signal the
    // stored shortcut keys raise.
    connect(&environment_.services, &WindowServices::shortcutErrorChanged, this, &SettingsController::shortcutChanged);
    connect(&environment_.services, &WindowServices::shortcutBindingChanged, this, &SettingsController::shortcutChanged);
    connect(&environment_.services, &WindowServices::regionShortcutErrorChanged, this,
            &SettingsController::shortcutChanged);
    connect(&environment_.services, &WindowServices::regionShortcutBindingChanged, this,
            &SettingsController::shortcutChanged);
    connect(&environment_.reader, &SelectedTextReader::needsPermissionChanged, this,
            &SettingsController::permissionChanged);
    connect(&environment_.runtime, &RuntimeSettings::isBusyChanged, this, &SettingsController::runtimeBusyChanged);
}

SettingsController::~SettingsController() = default;

QString SettingsController::interfaceLanguage() const
{
    return environment_.settings.string(Key::interfaceLanguage);
}

QString SettingsController::engine() const
{
    return environment_.settings.string(Key::translationEngine);
}

QString SettingsController::source() const
{
    return environment_.settings.string(Key::translationSource);
}

QString SettingsController::target() const
{
    return environment_.settings.string(Key::translationTarget);
}

bool SettingsController::autoTranslate() const
{
    return environment_.settings.boolean(Key::translationAutoTranslate);
}

bool SettingsController::alwaysOnTop() const
{
    return environment_.settings.boolean(Key::selectionWindowAlwaysOnTop);
}

QString SettingsController::theme() const
{
    return environment_.settings.string(Key::translationTheme);
}

int SettingsController::fontSize() const
{
    // The store keeps a plain number, so it is rounded and then held to the 12–22 range: a stored
    // 30.6 becomes 31 and then 22, and 11.4 becomes 11 and then 12.
    const int stored = qRound(environment_.settings.number(Key::translationFontSize));
    return std::clamp(stored, minimumFontSize, maximumFontSize);
}

QString SettingsController::shortcut() const
{
    return environment_.settings.string(Key::translationShortcut);
}

QString SettingsController::shortcutError() const
{
    return environment_.services.shortcutError();
}

QString SettingsController::saveError() const
{
    // Otherwise the result is a message prefix followed by the settings file's path in native
    // separators; the view passes the whole string to localizedMessage.
    if (!environment_.settings.hasUnsavedChanges())
        return {};
    return QStringLiteral("无法保存设置：") + QDir::toNativeSeparators(environment_.settings.fileName());
}

QString SettingsController::shortcutBinding() const
{
    return environment_.services.shortcutBinding();
}

QString SettingsController::regionShortcut() const
{
    return environment_.settings.string(Key::regionShortcut);
}

QString SettingsController::regionShortcutError() const
{
    return environment_.services.regionShortcutError();
}

QString SettingsController::regionShortcutBinding() const
{
    return environment_.services.regionShortcutBinding();
}

bool SettingsController::needsPermission() const
{
    return environment_.reader.needsPermission();
}

bool SettingsController::isRuntimeBusy() const
{
    return environment_.runtime.isBusy();
}

QList<TranslationLanguage> SettingsController::availableLanguages() const
{
    // The result depends on both the chosen engine and the system's language codes, which is why a
    // change to either refreshes the pickers.
    return TranslationLanguages::offeredFor(engine(), environment_.services.systemLanguageCodes());
}

QList<Pickers::Entry> SettingsController::interfaceLanguages() const
{
    // "system" comes first and is labelled in the current interface language; each supported
    // language follows under its own native name, whatever the interface currently shows.
    QList<Pickers::Entry> entries{{QStringLiteral("system"), AppLocalization::text(QStringLiteral("跟随系统"), interfaceLanguage())}};
    for (const QString &code : AppLocalization::supportedInterfaceLanguages())
        entries.append({code, AppLocalization::nativeName(code)});
    return entries;
}

QList<Pickers::Entry> SettingsController::engines() const
{
    // The entries depend on the stored engine, the interface language and whether the runtime
    // currently has its light model.
    return Pickers::engines(engine(), interfaceLanguage(), environment_.runtime.hasLightModel());
}

QList<Pickers::Entry> SettingsController::sources() const
{
    // This call passes true and targets passes false for the same flag; both lists are built from
    // availableLanguages.
    return Pickers::languages(availableLanguages(), source(), true, interfaceLanguage());
}

QList<Pickers::Entry> SettingsController::targets() const
{
    return Pickers::languages(availableLanguages(), target(), false, interfaceLanguage());
}

QList<Pickers::Entry> SettingsController::themes() const
{
    const QString language = interfaceLanguage();
    return {{QStringLiteral("system"), AppLocalization::text(QStringLiteral("跟随系统"), language)},
            {QStringLiteral("light"), AppLocalization::text(QStringLiteral("浅色"), language)},
            {QStringLiteral("dark"), AppLocalization::text(QStringLiteral("深色"), language)}};
}

QList<Pickers::Entry> SettingsController::shortcuts() const
{
    const QString language = interfaceLanguage();
    // The codes are what the store keeps; the key symbols still go through AppLocalization::text
    // so a language can relabel them.
    return {{QStringLiteral("none"), AppLocalization::text(QStringLiteral("关闭"), language)},
            {QStringLiteral("t"), AppLocalization::text(QStringLiteral("⌃⌥T"), language)},
            {QStringLiteral("space"), AppLocalization::text(QStringLiteral("⌃⌥Space"), language)}};
}

QList<Pickers::Entry> SettingsController::regionShortcuts() const
{
    const QString language = interfaceLanguage();
    return {{QStringLiteral("none"), AppLocalization::text(QStringLiteral("关闭"), language)},
            {QStringLiteral("r"), AppLocalization::text(QStringLiteral("⌃⌥R"), language)},
            {QStringLiteral("o"), AppLocalization::text(QStringLiteral("⌃⌥O"), language)}};
}

QUrl SettingsController::helpUrl() const
{
    return configuration_.links.helpUrl(interfaceLanguage());
}

QUrl SettingsController::privacyUrl() const
{
    return configuration_.links.privacyUrl(interfaceLanguage());
}

std::optional<QUrl> SettingsController::mailUrl() const
{
    return configuration_.links.mailUrl();
}

QString SettingsController::version() const
{
    return displayVersion(configuration_.version);
}

QString SettingsController::modelSizeLabel() const
{
    // Only the q4 alias gets the larger label; any other alias shows the smaller size.
    return environment_.runtime.currentModelAlias() == ModelAlias::q4 ? QStringLiteral("1.13 GB Q4_K_M")
                                                                      : QStringLiteral("440 MiB");
}

void SettingsController::setInterfaceLanguage(const QString &value)
{
    environment_.settings.setString(Key::interfaceLanguage, value);
}

void SettingsController::setEngine(const QString &value)
{
    // Dropped silently while the runtime controller works. The view also disables the engine
    // picker at that time, but this check covers every caller.
    if (!isRuntimeBusy())
        environment_.settings.setString(Key::translationEngine, value);
}

void SettingsController::setSource(const QString &value)
{
    environment_.settings.setString(Key::translationSource, value);
}

void SettingsController::setTarget(const QString &value)
{
    environment_.settings.setString(Key::translationTarget, value);
}

void SettingsController::setAutoTranslate(bool value)
{
    environment_.settings.setBoolean(Key::translationAutoTranslate, value);
}

void SettingsController::setAlwaysOnTop(bool value)
{
    environment_.settings.setBoolean(Key::selectionWindowAlwaysOnTop, value);
}

void SettingsController::setTheme(const QString &value)
{
    environment_.settings.setString(Key::translationTheme, value);
}

void SettingsController::setFontSize(int value)
{
    // Clamped before storing, so a call with 40 stores 22 and fontSize reads back 22.
    environment_.settings.setNumber(Key::translationFontSize, std::clamp(value, minimumFontSize, maximumFontSize));
}

void SettingsController::setShortcut(const QString &value)
{
    environment_.settings.setString(Key::translationShortcut, value);
}

void SettingsController::setRegionShortcut(const QString &value)
{
    environment_.settings.setString(Key::regionShortcut, value);
}

void SettingsController::setLoginEnabled(bool value)
{
    // The toggle first reports the requested state and keeps the present message, before the login
    // item is touched.
    setLogin(value, loginMessage_);
    try {
        environment_.login.setEnabled(value);
        // Success clears any earlier message.
        setLogin(value, QString());
    } catch (const Error &error) {
        // On failure the toggle reads the real state back from the login item, and the message is
        // a prefix followed by the error's description.
        setLogin(environment_.login.isEnabled(), QStringLiteral("无法更改登录启动：") + error.description());
    }
}

void SettingsController::setModelDropTargeted(bool value)
{
    // Repeated calls with the same value emit nothing.
    if (modelDropTargeted_ == value)
        return;
    modelDropTargeted_ = value;
    Q_EMIT modelDropTargetedChanged();
}

void SettingsController::start()
{
    // Only the first call runs the task. The flag is never reset, so after close this controller
    // does not start it again.
    if (started_)
        return;
    started_ = true;
    // The shared pointer passed as KeepAlive keeps the controller alive across every suspension,
    // even if the window drops its own pointer. The returned task is not kept; it runs on its own
    // until cancelled.
    openingTask(shared_from_this(), lifetime_.token());
}

void SettingsController::close()
{
    // Cancels the token the task checks after each await, which ends its polling loop.
    lifetime_.cancel();
}

QCoro::Task<void> SettingsController::openingTask(KeepAlive, CancellationToken token)
{
    // Cancellation surfaces as CancelledError and is caught at the end, so the task finishes
    // quietly.
    try {
        // The model list and the login state are read synchronously, before the first suspension.
        environment_.runtime.refreshModels();
        // Passing the current message keeps a failure shown earlier from being wiped by reopening.
        setLogin(environment_.login.isEnabled(), loginMessage_);
        co_await environment_.reader.refreshPermission();
        // Checked after each await, so a window closed during the refresh ends the task before it
        // asks the runtime for its status.
        token.throwIfCancelled();
        co_await environment_.runtime.perform(QStringLiteral("status"));
        for (;;) {
            // Polls every configuration_.permissionPoll, 1000 ms by default, for as long as the
            // window lives.
            co_await sleepFor(configuration_.permissionPoll, token);
            co_await environment_.reader.refreshPermission();
            token.throwIfCancelled();
        }
    } catch (const CancelledError &) {
    }
}

void SettingsController::perform(const QString &action)
{
    environment_.runtime.perform(action);
}

void SettingsController::refreshModels()
{
    environment_.runtime.refreshModels();
}

void SettingsController::importModels(const QStringList &files)
{
    if (!files.isEmpty())
        environment_.runtime.importModels(files);
}

bool SettingsController::dropModels(const QStringList &files)
{
    // Unlike importModels, this reports refusal so the drop target can reject the drop; a busy
    // runtime refuses new files.
    if (files.isEmpty() || isRuntimeBusy())
        return false;
    environment_.runtime.importModels(files);
    return true;
}

void SettingsController::refreshPermission()
{
    environment_.reader.refreshPermission();
}

void SettingsController::openPermissionSettings()
{
    environment_.reader.openPermissionSettings();
}

void SettingsController::onSettingChanged(SettingsStore::Key key)
{
    // Each key maps to the one signal that its Q_PROPERTYs name as NOTIFY; any key not listed
    // emits nothing here.
    switch (key) {
    case Key::interfaceLanguage:
        Q_EMIT interfaceLanguageChanged();
        return;
    case Key::translationEngine:
    case Key::translationSource:
    case Key::translationTarget:
    case Key::translationAutoTranslate:
        Q_EMIT translationChanged();
        return;
    case Key::selectionWindowAlwaysOnTop:
    case Key::translationTheme:
    case Key::translationFontSize:
        Q_EMIT appearanceChanged();
        return;
    case Key::translationShortcut:
    case Key::regionShortcut:
        Q_EMIT shortcutChanged();
        return;
    default:
        return;
    }
}

void SettingsController::setLogin(bool enabled, const QString &message)
{
    // Emits only when either field actually changes, so each of setLoginEnabled's calls raises at
    // most one signal.
    if (loginEnabled_ == enabled && loginMessage_ == message)
        return;
    loginEnabled_ = enabled;
    loginMessage_ = message;
    Q_EMIT loginChanged();
}

} // namespace tolvi
