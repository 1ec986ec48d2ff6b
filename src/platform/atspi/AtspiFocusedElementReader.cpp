#include "platform/atspi/AtspiFocusedElementReader.h"

#include "platform/atspi/AtspiConnection.h"
#include "platform/atspi/AtspiObjects.h"
#include "platform/atspi/AtspiSelection.h"

#include <QByteArray>

#include <memory>
#include <thread>
#include <vector>

namespace tolvi {

namespace {

using namespace atspi;
using Clock = std::chrono::steady_clock;

// Bounds the walk through applications that do not offer the collection interface.
constexpr int maximumVisitedElements = 5000;
// Bounds the search for a selection when no element has the focus.
constexpr int maximumFocusableElements = 50;
// Toolkits may leave a few elements in the focused state at once.
constexpr int maximumFocusedElements = 8;
constexpr auto searchRetryPause = std::chrono::milliseconds(20);

// The application of the process on the accessibility bus. `inDoubt` is set when the bus
// did not answer for every application, so that an absent one may only have been slow.
Accessible applicationOf(qint64 processId, bool &inDoubt)
{
    Accessible desktop(atspi_get_desktop(0));
    if (!desktop) {
        inDoubt = true;
        return {};
    }
    bool failed = false;
    const int count = childCount(desktop.get(), failed);
    for (int i = 0; i < count; ++i) {
        Accessible application = child(desktop.get(), i, failed);
        if (!application)
            continue;
        if (processIdOf(application.get(), failed) == processId)
            return application;
    }
    inDoubt = failed;
    return {};
}

using Elements = std::vector<Accessible>;

// One call into the application when it implements the collection interface; absent
// when it does not, or when the call failed (then `failed` is set).
std::optional<Elements> inStateThroughCollection(AtspiAccessible *application, AtspiStateType state, int limit,
                                                 bool &failed)
{
    GObjectPointer<AtspiCollection> collection(atspi_accessible_get_collection_iface(application));
    if (!collection)
        return std::nullopt;
    GObjectPointer<AtspiStateSet> states(atspi_state_set_new(nullptr));
    atspi_state_set_add(states.get(), state);
    GObjectPointer<AtspiMatchRule> rule(atspi_match_rule_new(states.get(), ATSPI_Collection_MATCH_ALL, nullptr,
                                                             ATSPI_Collection_MATCH_NONE, nullptr,
                                                             ATSPI_Collection_MATCH_NONE, nullptr,
                                                             ATSPI_Collection_MATCH_NONE, false));
    GArray *matches = attempt(
        [&](GError **error) {
            return atspi_collection_get_matches(collection.get(), rule.get(), ATSPI_Collection_SORT_ORDER_CANONICAL,
                                                limit, true, error);
        },
        failed);
    if (!matches)
        return std::nullopt;
    Elements found;
    for (guint i = 0; i < matches->len; ++i)
        found.emplace_back(g_array_index(matches, AtspiAccessible *, i));
    g_array_free(matches, true);
    return found;
}

// Depth first through the application's tree, skipping the children of elements that
// manage their descendants (tables, long lists), whose state shows on the element itself.
void inStateThroughWalk(AtspiAccessible *root, AtspiStateType state, int limit, int &budget,
                        Clock::time_point deadline, Elements &found, bool &failed)
{
    const int count = childCount(root, failed);
    for (int i = 0; i < count && budget > 0 && int(found.size()) < limit; ++i) {
        if (Clock::now() >= deadline) {
            failed = true;
            return;
        }
        Accessible element = child(root, i, failed);
        --budget;
        if (!element)
            continue;
        const GObjectPointer<AtspiStateSet> states(atspi_accessible_get_state_set(element.get()));
        const bool managesDescendants = states && atspi_state_set_contains(states.get(), ATSPI_STATE_MANAGES_DESCENDANTS);
        if (states && atspi_state_set_contains(states.get(), state))
            found.push_back(std::move(element));
        else if (!managesDescendants)
            inStateThroughWalk(element.get(), state, limit, budget, deadline, found, failed);
    }
}

// The application's elements in the state, at most `limit`, in the order of its tree.
// `failed` is set when the application did not answer every question in time: then
// elements in the state may be missing.
Elements inState(AtspiAccessible *application, AtspiStateType state, int limit, Clock::time_point deadline,
                 bool &failed)
{
    if (auto found = inStateThroughCollection(application, state, limit, failed))
        return std::move(*found);
    Elements found;
    int budget = maximumVisitedElements;
    inStateThroughWalk(application, state, limit, budget, deadline, found, failed);
    return found;
}

// The same, made again while there is time when it failed: a search fails at once where
// the application's tree changes under it (a window still being built, an element gone
// meanwhile). `failed` is set when the last search failed too.
Elements inStateRetried(AtspiAccessible *application, AtspiStateType state, int limit, Clock::time_point deadline,
                        bool &failed)
{
    for (;;) {
        bool thisFailed = false;
        Elements found = inState(application, state, limit, deadline, thisFailed);
        if (!thisFailed || Clock::now() + searchRetryPause >= deadline) {
            failed = failed || thisFailed;
            return found;
        }
        std::this_thread::sleep_for(searchRetryPause);
    }
}

// Browsers built on Chromium show the bus their windows but, unless their accessibility
// was turned on at start, nothing inside them, and put even a password field's selection
// into PRIMARY. An application that does not name its toolkit in time may be one of them.
bool hidesContents(AtspiAccessible *application)
{
    std::unique_ptr<gchar, decltype(&g_free)> toolkit(
        attempt([&](GError **error) { return atspi_accessible_get_toolkit_name(application, error); }), &g_free);
    return !toolkit || QByteArray(toolkit.get()).compare("chromium", Qt::CaseInsensitive) == 0;
}

// Of the elements in the focused state (toolkits may leave more than one so: a panel
// around the paragraph with the caret, a browser's empty hidden documents), a password
// field wins; then the first that holds a selection. Nothing is selected for certain only
// when one of them says so and none of them is in doubt.
FocusedElementReader::Element readFocused(const Elements &focused, Clock::time_point deadline)
{
    FocusedElementReader::Element element;
    for (const Accessible &candidate : focused) {
        if (roleOf(candidate.get()) == ATSPI_ROLE_PASSWORD_TEXT) {
            element.isPassword = true;
            return element;
        }
    }
    bool nothingSelected = false;
    bool inDoubt = false;
    for (const Accessible &candidate : focused) {
        const bool isTerminal = roleOf(candidate.get()) == ATSPI_ROLE_TERMINAL;
        const ElementSelection found = selectionOf(candidate.get(), deadline);
        element.isTerminal = element.isTerminal || isTerminal;
        switch (found.state) {
        case ElementSelection::State::selected:
            element.isTerminal = isTerminal;
            element.selection = found.selection;
            element.answersForSelection = true;
            return element;
        case ElementSelection::State::nothingSelected:
            // A terminal's accessible text is the screen it shows, whose selection not
            // every terminal reports: its silence proves nothing.
            nothingSelected = nothingSelected || !isTerminal;
            break;
        case ElementSelection::State::unreadable:
            inDoubt = true;
            break;
        case ElementSelection::State::noText:
            break;
        }
    }
    element.answersForSelection = nothingSelected && !inDoubt;
    return element;
}

FocusedElementReader::Focus readFocus(qint64 processId, std::chrono::milliseconds timeout)
{
    const int milliseconds = int(timeout.count());
    atspi_set_timeout(milliseconds, milliseconds);
    // Finding the focus and reading what it holds each get the timeout, so that an
    // application slow to answer the search (a busy machine) still has its text read.
    const auto deadline = Clock::now() + timeout;
    // An application that the bus could not account for in time may hide its contents:
    // the caller must not fall back on what it put into PRIMARY.
    bool inDoubt = false;
    const Accessible application = applicationOf(processId, inDoubt);
    if (!application)
        return {std::nullopt, inDoubt};
    bool failed = false;
    const Elements focused = inStateRetried(application.get(), ATSPI_STATE_FOCUSED, maximumFocusedElements, deadline,
                                            failed);
    if (!focused.empty())
        return {readFocused(focused, Clock::now() + timeout), false};
    // The focused element may be a password field that did not answer in time: neither
    // another field's selection nor PRIMARY may stand in for it.
    if (failed)
        return {std::nullopt, true};
    // Where the compositor gives Tolvi's window the keyboard (Wayland), the application's
    // element loses its focused state at once, but keeps its selection: the first element
    // that could have had the focus and holds a selection is read.
    for (const Accessible &candidate :
         inStateRetried(application.get(), ATSPI_STATE_FOCUSABLE, maximumFocusableElements, deadline, failed)) {
        const AtspiRole role = roleOf(candidate.get());
        if (role == ATSPI_ROLE_PASSWORD_TEXT)
            continue;
        const ElementSelection found = selectionOf(candidate.get(), deadline);
        if (found.state == ElementSelection::State::selected) {
            FocusedElementReader::Element element;
            element.isTerminal = role == ATSPI_ROLE_TERMINAL;
            element.selection = found.selection;
            element.answersForSelection = true;
            return {element, false};
        }
    }
    return {std::nullopt, failed || hidesContents(application.get())};
}

} // namespace

AtspiFocusedElementReader::AtspiFocusedElementReader()
    : atspi_(AtspiConnection::acquire())
{
}

AtspiFocusedElementReader::~AtspiFocusedElementReader() = default;

QCoro::Task<FocusedElementReader::Focus> AtspiFocusedElementReader::focus(qint64 processId,
                                                                         std::chrono::milliseconds timeout)
{
    const bool available = atspi_->isAvailable();
    return atspi_->thread().run([available, processId, timeout] {
        return available ? readFocus(processId, timeout) : FocusedElementReader::Focus{};
    });
}

} // namespace tolvi
