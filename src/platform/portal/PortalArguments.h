#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// The argument types of the desktop portal's calls and signals that Qt D-Bus does not
// read or write by itself: vardicts (a{sv}) inside other arguments and the shortcut
// list of org.freedesktop.portal.GlobalShortcuts (a(sa{sv})).
namespace tolvi::portal {

// One entry of a shortcut list: the shortcut's id and its vardict.
struct Shortcut {
    QString id;
    QVariantMap properties;
};
using ShortcutList = QList<Shortcut>;

// Makes Qt D-Bus send a QVariant holding a ShortcutList as a(sa{sv}). Idempotent.
void registerArgumentTypes();

// A vardict received from the portal, as a map whose values are plain QVariants (or
// QDBusArguments for containers); nullopt when `value` is anything else. An argument is
// read only after its D-Bus signature proved to be the expected one, so that a malformed
// answer is refused, never misread. Reads `value` once: a QDBusArgument is consumed.
std::optional<QVariantMap> vardict(const QVariant &value);
// A shortcut list received from the portal; nullopt when `value` is anything else.
std::optional<ShortcutList> shortcutList(const QVariant &value);
// The string of `key` in `map`; nullopt when it is missing or not a string.
std::optional<QString> stringIn(const QVariantMap &map, const QString &key);
// A D-Bus object path (an object path given as a string is one only when valid).
std::optional<QString> objectPathIn(const QVariantMap &map, const QString &key);

bool isObjectPath(const QString &path);

} // namespace tolvi::portal
