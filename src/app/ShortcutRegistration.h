#pragma once

#include "core/SettingsStore.h"
#include "platform/GlobalShortcut.h"

#include <QObject>

#include <functional>
#include <optional>

namespace tolvi {

// One global shortcut of Tolvi's kept as its setting says: registered at start and
// again whenever the setting changes, with the problem to show when that fails and the
// trigger a desktop that binds shortcuts itself chose.
class ShortcutRegistration final : public QObject {
    Q_OBJECT
public:
    // The key of a setting's value; none for "none".
    using Choice = std::function<std::optional<GlobalShortcut::Key>(const QString &value)>;

    // The message (key) for a combination that the desktop or another client holds,
    // which suggests the other choice; empty for the general message.
    using Held = std::function<QString(const QString &value)>;

    // `notOffered`: the message (key) for desktops that give applications no global
    // shortcuts, which tells where to bind the command instead.
    ShortcutRegistration(GlobalShortcut &shortcut, SettingsStore &settings, SettingsStore::Key setting, Choice choice,
                         QString notOffered, Held held = {}, QObject *parent = nullptr);

    // The last problem, a message key; empty when there is none.
    const QString &error() const { return error_; }
    // The trigger the desktop bound; empty where the chosen combination holds as it is
    // or none is wanted.
    QString binding() const;

    // Registers the combination of a setting's value, the old one gone first.
    void apply(const QString &value);

Q_SIGNALS:
    void errorChanged();
    void bindingChanged();
    // The user pressed it; the panel opens after the key event was handled. Where the
    // desktop grants raising a window only with the token it passed along, the window
    // presents it.
    void activated();

private:
    bool wanted() const;
    void setError(const QString &value);

    GlobalShortcut &shortcut_;
    SettingsStore &settings_;
    SettingsStore::Key setting_;
    Choice choice_;
    QString notOffered_;
    Held held_;
    bool handlerInstalled_ = false;
    QString error_;
};

} // namespace tolvi
