/*
 * Converts the loosely typed QVariants that Qt D-Bus hands over for portal replies and signals
 * into typed values, and returns nullopt when the shape differs. argumentWith is the shared gate:
 * vardict and shortcutList read from a QDBusArgument only after its signature matches exactly, and
 * the Shortcut operators then read each (sa{sv}) entry. stringIn and objectPathIn take single
 * entries out of a vardict that is already decoded.
 */
#include "platform/portal/PortalArguments.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QRegularExpression>

namespace tolvi::portal {

namespace {

// The argument in `value` when it is one of that D-Bus signature.
std::optional<QDBusArgument> argumentWith(const QVariant &value, QLatin1String signature)
{
    // Any other QVariant type is not a marshalled D-Bus value, so it is rejected before any
    // conversion.
    if (value.metaType() != QMetaType::fromType<QDBusArgument>())
        return std::nullopt;
    QDBusArgument argument = value.value<QDBusArgument>();
    if (argument.currentType() == QDBusArgument::UnknownType || argument.currentSignature() != signature)
        return std::nullopt;
    return argument;
}

} // namespace

// Used by Qt D-Bus for the registered types, and read only after the signature check.
QDBusArgument &operator<<(QDBusArgument &argument, const Shortcut &shortcut)
{
    // The order, id then properties, follows the (sa{sv}) signature, and operator>> reads in that
    // same order.
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, Shortcut &shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

void registerArgumentTypes()
{
    qDBusRegisterMetaType<Shortcut>();
    qDBusRegisterMetaType<ShortcutList>();
}

std::optional<QVariantMap> vardict(const QVariant &value)
{
    // A map that is already demarshalled passes through unchanged.
    if (value.metaType() == QMetaType::fromType<QVariantMap>())
        return value.toMap();
    const std::optional<QDBusArgument> argument = argumentWith(value, QLatin1String("a{sv}"));
    if (!argument)
        return std::nullopt;
    QVariantMap map;
    *argument >> map;
    return map;
}

std::optional<ShortcutList> shortcutList(const QVariant &value)
{
    const std::optional<QDBusArgument> argument = argumentWith(value, QLatin1String("a(sa{sv})"));
    if (!argument)
        return std::nullopt;
    ShortcutList list;
    // An empty array gives an empty list, which is a value, not nullopt.
    argument->beginArray();
    while (!argument->atEnd()) {
        Shortcut shortcut;
        *argument >> shortcut;
        list.append(shortcut);
    }
    argument->endArray();
    return list;
}

std::optional<QString> stringIn(const QVariantMap &map, const QString &key)
{
    const QVariant value = map.value(key);
    // A missing key gives an invalid QVariant, so a missing value and a mistyped value both end as
    // nullopt.
    if (value.metaType() != QMetaType::fromType<QString>())
        return std::nullopt;
    return value.toString();
}

std::optional<QString> objectPathIn(const QVariantMap &map, const QString &key)
{
    const QVariant value = map.value(key);
    QString path;
    if (value.metaType() == QMetaType::fromType<QDBusObjectPath>())
        path = value.value<QDBusObjectPath>().path();
    else if (value.metaType() == QMetaType::fromType<QString>())
        path = value.toString();
    else
        return std::nullopt;
    // A QDBusObjectPath has to match the pattern as well.
    if (!isObjectPath(path))
        return std::nullopt;
    return path;
}

bool isObjectPath(const QString &path)
{
    // Either "/" alone or one or more "/element" parts made of ASCII letters, digits and
    // underscores: "/a/b_1" matches, while "/a/", "/a//b" and "" do not.
    static const QRegularExpression valid(QStringLiteral("^/$|^(/[A-Za-z0-9_]+)+$"));
    return valid.match(path).hasMatch();
}

} // namespace tolvi::portal
