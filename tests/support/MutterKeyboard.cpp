/*
 * Sends key presses through mutter's RemoteDesktop D-Bus service. The constructor creates a
 * session and starts it, press sends keysym down and up events to that session, and the destructor
 * stops it. Every call goes through callBlocking, which waits up to 10 seconds and turns any
 * answer other than a reply into an exception naming the method.
 */
#include "support/MutterKeyboard.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>

#include <stdexcept>
#include <vector>

namespace tolvi::test {

namespace {

const QString service = QStringLiteral("org.gnome.Mutter.RemoteDesktop");
const QString sessionInterface = QStringLiteral("org.gnome.Mutter.RemoteDesktop.Session");

QDBusMessage callBlocking(const QDBusMessage &message)
{
    const QDBusMessage reply = QDBusConnection::sessionBus().call(message, QDBus::Block, 10'000);
    if (reply.type() != QDBusMessage::ReplyMessage)
        throw std::runtime_error("mutter's remote desktop refused " + message.member().toStdString() + ": "
                                 + reply.errorMessage().toStdString());
    return reply;
}

} // namespace

MutterKeyboard::MutterKeyboard()
{
    const QDBusMessage created = callBlocking(QDBusMessage::createMethodCall(
        service, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"), service, QStringLiteral("CreateSession")));
    // CreateSession answers with the new session's object path. Every later call addresses that
    // path with the Session interface.
    session_ = qvariant_cast<QDBusObjectPath>(created.arguments().value(0)).path();
    call(QStringLiteral("Start"));
}

MutterKeyboard::~MutterKeyboard()
{
    // A destructor must not throw, so a failed Stop is swallowed.
    try {
        call(QStringLiteral("Stop"));
    } catch (const std::runtime_error &) {
        // mutter ended first.
    }
}

void MutterKeyboard::press(std::initializer_list<unsigned> keysyms)
{
    const std::vector<unsigned> keys(keysyms);
    for (const unsigned key : keys)
        call(QStringLiteral("NotifyKeyboardKeysym"), {key, true});
    // Releases go in reverse order. press({shift, escape}) sends shift down, escape down, escape
    // up, shift up, so the modifier stays held around the key.
    for (auto it = keys.rbegin(); it != keys.rend(); ++it)
        call(QStringLiteral("NotifyKeyboardKeysym"), {*it, false});
}

void MutterKeyboard::call(const QString &method, const QVariantList &arguments) const
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, session_, sessionInterface, method);
    message.setArguments(arguments);
    callBlocking(message);
}

} // namespace tolvi::test
