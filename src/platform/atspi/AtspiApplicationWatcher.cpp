#include "platform/atspi/AtspiApplicationWatcher.h"

#include "platform/Processes.h"
#include "platform/atspi/AtspiAccessibilityPermission.h"
#include "platform/atspi/AtspiConnection.h"
#include "platform/atspi/AtspiObjects.h"

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <mutex>

namespace tolvi {

using namespace atspi;

// What the AT-SPI thread shares with the watcher: window changes reach the watcher
// through it while the watcher lives, and are dropped after.
struct AtspiApplicationWatcher::Events {
    std::mutex mutex;
    AtspiApplicationWatcher *receiver = nullptr;
    const qint64 ownProcessId = QCoreApplication::applicationPid();
    GObjectPointer<AtspiEventListener> listener; // used on the AT-SPI thread only

    void deliver(const RunningApplication &application, bool active)
    {
        std::lock_guard lock(mutex);
        if (AtspiApplicationWatcher *watcher = receiver) {
            // Queued calls to a watcher that is deleted are discarded with it.
            QMetaObject::invokeMethod(
                watcher, [watcher, application, active] { watcher->windowStateChanged(application, active); },
                Qt::QueuedConnection);
        }
    }

    static void onEvent(AtspiEvent *event, void *data);
};

namespace {

using namespace std::chrono_literals;

// How long a silent application may hold up the search for the active window, per call.
constexpr auto scanTimeout = 1000ms;
// How long applications take to hear of a new listener to their windows' activations.
constexpr auto listenerSettling = 1000ms;
// How long after a window lost the focus another one is expected to announce that it has it.
constexpr auto unannouncedActivationWait = 500ms;

const char *const watchedEvents[] = {"window:activate", "window:deactivate", "object:state-changed:active"};

std::optional<RunningApplication> describe(AtspiAccessible *accessible)
{
    const qint64 processId = processIdOf(accessible);
    if (processId <= 0)
        return std::nullopt;
    const Accessible application(attempt([&](GError **error) { return atspi_accessible_get_application(accessible, error); }));
    QString name;
    if (application) {
        std::unique_ptr<gchar, decltype(&g_free)> text(
            attempt([&](GError **error) { return atspi_accessible_get_name(application.get(), error); }), &g_free);
        if (text)
            name = QString::fromUtf8(text.get());
    }
    if (name.isEmpty())
        name = Processes::name(processId);
    return RunningApplication{processId, name, name};
}

bool isTopLevel(AtspiAccessible *accessible)
{
    const AtspiRole role = roleOf(accessible);
    return role == ATSPI_ROLE_FRAME || role == ATSPI_ROLE_WINDOW || role == ATSPI_ROLE_DIALOG;
}

bool isActive(AtspiAccessible *accessible)
{
    const GObjectPointer<AtspiStateSet> states(atspi_accessible_get_state_set(accessible));
    return states && atspi_state_set_contains(states.get(), ATSPI_STATE_ACTIVE);
}

// The application with an active top-level window now, for the start. Tolvi itself is
// passed over: its accessible objects answer on the thread that waits for this.
std::optional<RunningApplication> activeApplication(qint64 ownProcessId)
{
    atspi_set_timeout(int(scanTimeout.count()), int(scanTimeout.count()));
    Accessible desktop(atspi_get_desktop(0));
    if (!desktop)
        return std::nullopt;
    const int applications = childCount(desktop.get());
    for (int i = 0; i < applications; ++i) {
        const Accessible application = child(desktop.get(), i);
        if (!application || processIdOf(application.get()) == ownProcessId)
            continue;
        // The states come from the application itself, not from what was cached of it
        // before this watcher listened to their changes.
        atspi_accessible_clear_cache(application.get());
        const int windows = childCount(application.get());
        for (int j = 0; j < windows; ++j) {
            const Accessible window = child(application.get(), j);
            if (window && isActive(window.get()))
                return describe(window.get());
        }
    }
    return std::nullopt;
}

} // namespace

void AtspiApplicationWatcher::Events::onEvent(AtspiEvent *event, void *data)
{
    auto *events = static_cast<Events *>(data);
    const QByteArray type(event->type);
    const bool stateChange = type.startsWith("object:state-changed");
    // Tolvi's own windows are passed over: they answer on the thread that reads them.
    if (event->source && processIdOf(event->source) != events->ownProcessId
        && (!stateChange || isTopLevel(event->source))) {
        const bool active = stateChange ? event->detail1 != 0 : type == "window:activate";
        if (const auto application = describe(event->source))
            events->deliver(*application, active);
    }
    g_boxed_free(ATSPI_TYPE_EVENT, event);
}

AtspiApplicationWatcher::AtspiApplicationWatcher(QString ownIdentifier, QObject *parent)
    : ApplicationWatcher(parent)
    , ownIdentifier_(std::move(ownIdentifier))
    , atspi_(AtspiConnection::acquire())
    , events_(std::make_shared<Events>())
{
    events_->receiver = this;
    if (!atspi_->isAvailable())
        return;
    atspi_->thread().post([events = events_] {
        // The listener lives in `events`, which outlives it.
        events->listener.reset(atspi_event_listener_new(&Events::onEvent, events.get(), nullptr));
        for (const char *type : watchedEvents)
            attempt([&](GError **error) { return atspi_event_listener_register(events->listener.get(), type, error); });
    });
    findActiveWindow();
    // Applications learn that someone listens to their windows only a moment later; a
    // window activated meanwhile announces nothing, and is found by looking again.
    QTimer::singleShot(listenerSettling, this, &AtspiApplicationWatcher::findActiveWindow);
}

void AtspiApplicationWatcher::findActiveWindow()
{
    atspi_->thread().post([events = events_] {
        if (const auto application = activeApplication(events->ownProcessId))
            events->deliver(*application, true);
    });
}

AtspiApplicationWatcher::~AtspiApplicationWatcher()
{
    {
        std::lock_guard lock(events_->mutex);
        events_->receiver = nullptr;
    }
    if (!atspi_->isAvailable())
        return;
    atspi_->thread().post([events = events_] {
        if (!events->listener)
            return;
        for (const char *type : watchedEvents)
            attempt([&](GError **error) { return atspi_event_listener_deregister(events->listener.get(), type, error); });
        events->listener.reset();
    });
}

void AtspiApplicationWatcher::windowStateChanged(const RunningApplication &application, bool active)
{
    seen_.insert(application.processId, application);
    if (active) {
        const bool changed = !active_ || active_->processId != application.processId;
        active_ = application;
        if (changed)
            Q_EMIT activated(application.processId);
    } else if (active_ && active_->processId == application.processId) {
        active_.reset();
        // The window that took the focus may not have announced it: an application that
        // just started hears of this listener only a moment later. Unless another window
        // is announced meanwhile, the active one is looked for.
        QTimer::singleShot(unannouncedActivationWait, this, [this] {
            if (!active_)
                findActiveWindow();
        });
    }
}

std::optional<RunningApplication> AtspiApplicationWatcher::frontmost() const
{
    if (active_ && Processes::isTerminated(active_->processId))
        return std::nullopt;
    return active_;
}

std::optional<RunningApplication> AtspiApplicationWatcher::application(qint64 processId) const
{
    if (Processes::isTerminated(processId))
        return std::nullopt;
    if (const auto found = seen_.constFind(processId); found != seen_.constEnd())
        return *found;
    const QString name = Processes::name(processId);
    return RunningApplication{processId, name, name};
}

bool AtspiApplicationWatcher::isTerminated(qint64 processId) const
{
    return Processes::isTerminated(processId);
}

qint64 AtspiApplicationWatcher::ownProcessId() const
{
    return QCoreApplication::applicationPid();
}

QString AtspiApplicationWatcher::settingsIdentifier() const
{
    // Named as AT-SPI names applications: by their program.
    return AtspiAccessibilityPermission::settingsProgram();
}

} // namespace tolvi
