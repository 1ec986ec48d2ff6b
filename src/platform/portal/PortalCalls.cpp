/*
 * Runs portal method calls as coroutines that resume from the event loop and can be abandoned
 * through a CancellationToken. call wraps one asynchronous call: an Ending is ended by either the
 * reply watcher or the token, and the coroutine awaits its ended signal. callThroughRequest uses
 * the same pattern for calls answered through a Request object. It inserts a fresh handle_token
 * and watches the predicted Request path before sending. It also follows the path the reply names,
 * and a ResponseWatch keeps whichever outcome arrives first.
 */
#include "platform/portal/PortalCalls.h"

#include "core/NextEmission.h"
#include "platform/portal/PortalArguments.h"

#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QObject>
#include <QStringList>

#include <atomic>

namespace tolvi::portal {

namespace {

const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");
// The portal answers at once, but the first call may have to start it.
constexpr int callTimeoutMs = 60'000;

// Ends once, by end(); a waiting coroutine awaits ended().
class Ending : public QObject {
    Q_OBJECT
public:
    bool isOver() const { return over_; }
    void end()
    {
        // The guard lets the reply and the cancellation both call end: ended is emitted only for
        // the first, so the waiting coroutine resumes once.
        if (over_)
            return;
        over_ = true;
        Q_EMIT ended();
    }

Q_SIGNALS:
    void ended();

private:
    bool over_ = false;
};

// The Response of one Request, from the portal only (Qt D-Bus matches the sender with
// the owner of the portal's name).
class ResponseWatch final : public Ending {
    Q_OBJECT
public:
    explicit ResponseWatch(QDBusConnection bus)
        : bus_(std::move(bus))
    {
    }
    ~ResponseWatch() override
    {
        // Every path connected by follow is disconnected here, so a later Response does not reach
        // this object after it is gone.
        for (const QString &path : std::as_const(paths_))
            bus_.disconnect(service, path, requestInterface, QStringLiteral("Response"), this,
                            SLOT(onResponse(QDBusMessage)));
    }

    // False when the signal cannot be watched.
    bool follow(const QString &path)
    {
        // The reply usually names the path that was already predicted from the handle_token; that
        // path is kept once in paths_.
        if (paths_.contains(path))
            return true;
        if (!bus_.connect(service, path, requestInterface, QStringLiteral("Response"), this,
                          SLOT(onResponse(QDBusMessage))))
            return false;
        paths_.append(path);
        return true;
    }
    const QStringList &paths() const { return paths_; }

    void finish(RequestOutcome outcome)
    {
        // The first outcome wins: a Response, refusal or cancellation that comes later leaves
        // outcome_ unchanged.
        if (isOver())
            return;
        outcome_ = std::move(outcome);
        end();
    }
    const RequestOutcome &outcome() const { return outcome_; }

private Q_SLOTS:
    void onResponse(const QDBusMessage &message)
    {
        const QVariantList arguments = message.arguments();
        const std::optional<QVariantMap> results =
            message.signature() == QLatin1String("ua{sv}") ? vardict(arguments.at(1)) : std::nullopt;
        if (!results) {
            finish(RequestOutcome(RequestOutcome::Kind::malformed));
            return;
        }
        finish(RequestOutcome(RequestOutcome::Kind::answered, arguments.at(0).toUInt(), *results));
    }

private:
    QDBusConnection bus_;
    QStringList paths_;
    RequestOutcome outcome_;
};

} // namespace

QCoro::Task<std::optional<QDBusMessage>> call(QDBusConnection bus, QDBusMessage message, CancellationToken token)
{
    // A token that is already cancelled sends nothing.
    if (token.isCancelled())
        co_return std::nullopt;
    Ending ending;
    QDBusPendingCallWatcher watcher(bus.asyncCall(message, callTimeoutMs));
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &ending, &Ending::end);
    // The reply and the cancellation both end the same Ending, so the wait below resumes on
    // whichever comes first.
    token.onCancel(&ending, [&ending] { ending.end(); });
    // Without a connection the call is over before it started and tells nobody; its
    // caller still learns it from the event loop, as every other answer.
    if (watcher.isFinished())
        QMetaObject::invokeMethod(&ending, &Ending::end, Qt::QueuedConnection);
    // If it has already ended, ended was emitted before anyone awaited it, and awaiting now would
    // never resume.
    if (!ending.isOver())
        co_await NextEmission(&ending, &Ending::ended);
    // A cancellation wins even over a reply that has also arrived; that reply is discarded.
    if (token.isCancelled())
        co_return std::nullopt;
    co_return watcher.reply();
}

QString requestPath(const QString &uniqueName, const QString &handleToken)
{
    // Example: the unique name ":1.42" and the token "tolvi_3" give
    // "/org/freedesktop/portal/desktop/request/1_42/tolvi_3".
    QString sender = uniqueName;
    if (sender.startsWith(QLatin1Char(':')))
        sender.remove(0, 1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return desktopPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + handleToken;
}

QString newToken()
{
    // The counter is shared by every call in the process, so each token differs; the first one is
    // "tolvi_1".
    static std::atomic<quint64> counter{0};
    return QStringLiteral("tolvi_%1").arg(++counter);
}

QCoro::Task<RequestOutcome> callThroughRequest(QDBusConnection bus, QDBusMessage message, CancellationToken token)
{
    if (token.isCancelled())
        co_return RequestOutcome(RequestOutcome::Kind::cancelled);
    QVariantList arguments = message.arguments();
    // An empty argument list, or a last argument that is not a{sv}, is answered as malformed and
    // nothing is sent.
    const std::optional<QVariantMap> given = arguments.isEmpty() ? std::nullopt : vardict(arguments.constLast());
    if (!given)
        co_return RequestOutcome(RequestOutcome::Kind::malformed);
    const QString handleToken = newToken();
    QVariantMap options = *given;
    // Any handle_token the caller gave is replaced, because the watched path must be built from
    // this one.
    options.insert(QStringLiteral("handle_token"), handleToken);
    arguments.last() = options;
    message.setArguments(arguments);

    ResponseWatch watch(bus);
    // Following the path before sending matters: the Response may come before the method reply,
    // and a subscription made later would miss it.
    if (!watch.follow(requestPath(bus.baseService(), handleToken)))
        co_return RequestOutcome(RequestOutcome::Kind::refused, 0, {}, bus.lastError().name());
    QDBusPendingCallWatcher watcher(bus.asyncCall(message, callTimeoutMs));
    const auto onReply = [&watch, &watcher] {
        const QDBusMessage reply = watcher.reply();
        // Only failures finish here. A valid "o" reply only adds the path it names, because the
        // outcome itself comes from the Response.
        if (reply.type() == QDBusMessage::ErrorMessage) {
            watch.finish(RequestOutcome(RequestOutcome::Kind::refused, 0, {}, reply.errorName()));
        } else if (reply.signature() != QLatin1String("o")) {
            watch.finish(RequestOutcome(RequestOutcome::Kind::malformed));
        } else if (!watch.follow(qvariant_cast<QDBusObjectPath>(reply.arguments().constFirst()).path())) {
            watch.finish(RequestOutcome(RequestOutcome::Kind::malformed));
        }
    };
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &watch, onReply);
    // As in call, a call that is already finished is reported through the event loop.
    if (watcher.isFinished())
        QMetaObject::invokeMethod(&watch, onReply, Qt::QueuedConnection);
    token.onCancel(&watch, [&watch] { watch.finish(RequestOutcome(RequestOutcome::Kind::cancelled)); });
    if (!watch.isOver())
        co_await NextEmission(&watch, &Ending::ended);

    // Close is sent to every followed path without waiting for a reply, because either the
    // predicted path or the named one may be the live Request.
    if (watch.outcome().kind == RequestOutcome::Kind::cancelled) {
        // The portal may be asking the user meanwhile: it stops then.
        for (const QString &path : watch.paths())
            bus.send(QDBusMessage::createMethodCall(service, path, requestInterface, QStringLiteral("Close")));
    }
    co_return watch.outcome();
}

} // namespace tolvi::portal

#include "PortalCalls.moc"
