#pragma once

#include "core/Cancellation.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>
#include <QVariantMap>

#include <QCoro/QCoroTask>

#include <optional>

// Calling the desktop portal (org.freedesktop.portal.Desktop) without blocking, in a way
// that the caller may stop waiting for: the portal may take long, and the one waiting
// may go away first.
namespace tolvi::portal {

inline const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
inline const QString desktopPath = QStringLiteral("/org/freedesktop/portal/desktop");

// The reply to `call` (an error reply included); nullopt once `token` is cancelled.
QCoro::Task<std::optional<QDBusMessage>> call(QDBusConnection bus, QDBusMessage message, CancellationToken token);

// What came of a call that the portal answers through a Request object.
struct RequestOutcome {
    enum class Kind {
        answered,  // the Request's Response came
        refused,   // an error reply to the call itself
        malformed, // a reply or a Response of another shape than the portal's
        cancelled, // the token was cancelled first
    };
    RequestOutcome() = default;
    explicit RequestOutcome(Kind kind, uint response = 0, QVariantMap results = {}, QString error = {})
        : kind(kind)
        , response(response)
        , results(std::move(results))
        , error(std::move(error))
    {
    }

    Kind kind = Kind::cancelled;
    // Once answered: 0 for success, 1 when the user cancelled, 2 for any other end.
    uint response = 0;
    QVariantMap results;
    // Once refused: the D-Bus error's name.
    QString error;
};

// The Request object that answers the call with this handle_token of the connection
// with this unique name: /org/freedesktop/portal/desktop/request/SENDER/TOKEN, SENDER
// being the name without its ':' and with '_' for each '.'.
QString requestPath(const QString &uniqueName, const QString &handleToken);
// A fresh token for handle_token and session_handle_token, a valid object path element.
QString newToken();

// Sends `message`, whose last argument must be its options vardict, with a fresh
// handle_token in the options, and waits for its Request's Response. The Response is
// watched before the call leaves, so that an answer that comes before the reply is
// not missed; a portal that answers with another Request path is followed there. A
// cancelled call's Request is closed.
QCoro::Task<RequestOutcome> callThroughRequest(QDBusConnection bus, QDBusMessage message, CancellationToken token);

} // namespace tolvi::portal
