#include "platform/atspi/AtspiFocusedElementReader.h"

#include "platform/atspi/AtspiConnection.h"
#include "platform/atspi/AtspiObjects.h"

#include <cstring>
#include <memory>
#include <vector>

namespace tolvi {

namespace {

using namespace atspi;
using Clock = std::chrono::steady_clock;

// Bounds the walk through applications that do not offer the collection interface.
constexpr int maximumVisitedElements = 5000;
// Bounds the search for a selection when no element has the focus.
constexpr int maximumFocusableElements = 50;

Accessible applicationOf(qint64 processId)
{
    Accessible desktop(atspi_get_desktop(0));
    if (!desktop)
        return {};
    const int count = childCount(desktop.get());
    for (int i = 0; i < count; ++i) {
        Accessible application = child(desktop.get(), i);
        if (!application)
            continue;
        if (processIdOf(application.get()) == processId)
            return application;
    }
    return {};
}

using Elements = std::vector<Accessible>;

// One call into the application when it implements the collection interface; absent
// when it does not.
std::optional<Elements> inStateThroughCollection(AtspiAccessible *application, AtspiStateType state, int limit)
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
    GArray *matches = attempt([&](GError **error) {
        return atspi_collection_get_matches(collection.get(), rule.get(), ATSPI_Collection_SORT_ORDER_CANONICAL, limit,
                                            true, error);
    });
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
                        Clock::time_point deadline, Elements &found)
{
    const int count = childCount(root);
    for (int i = 0; i < count && budget > 0 && int(found.size()) < limit && Clock::now() < deadline; ++i) {
        Accessible element = child(root, i);
        --budget;
        if (!element)
            continue;
        const GObjectPointer<AtspiStateSet> states(atspi_accessible_get_state_set(element.get()));
        const bool managesDescendants = states && atspi_state_set_contains(states.get(), ATSPI_STATE_MANAGES_DESCENDANTS);
        if (states && atspi_state_set_contains(states.get(), state))
            found.push_back(std::move(element));
        else if (!managesDescendants)
            inStateThroughWalk(element.get(), state, limit, budget, deadline, found);
    }
}

// The application's elements in the state, at most `limit`, in the order of its tree.
Elements inState(AtspiAccessible *application, AtspiStateType state, int limit, Clock::time_point deadline)
{
    if (auto found = inStateThroughCollection(application, state, limit))
        return std::move(*found);
    Elements found;
    int budget = maximumVisitedElements;
    inStateThroughWalk(application, state, limit, budget, deadline, found);
    return found;
}

AtspiRole roleOf(AtspiAccessible *element)
{
    return attempt([&](GError **error) { return atspi_accessible_get_role(element, error); });
}

SelectionText selectedText(AtspiAccessible *element)
{
    GObjectPointer<AtspiText> text(atspi_accessible_get_text_iface(element));
    if (!text)
        return {};
    const int selections = attempt([&](GError **error) { return atspi_text_get_n_selections(text.get(), error); });
    if (selections <= 0)
        return {};
    std::unique_ptr<AtspiRange, decltype(&g_free)> range(
        attempt([&](GError **error) { return atspi_text_get_selection(text.get(), 0, error); }), &g_free);
    if (!range || range->end_offset <= range->start_offset)
        return {};
    // Offsets count characters, each at least one byte.
    if (range->end_offset - range->start_offset > maximumSelectionBytes)
        return {std::nullopt, true};
    std::unique_ptr<gchar, decltype(&g_free)> characters(attempt([&](GError **error) {
        return atspi_text_get_text(text.get(), range->start_offset, range->end_offset, error);
    }), &g_free);
    if (!characters)
        return {};
    if (qsizetype(std::strlen(characters.get())) > maximumSelectionBytes)
        return {std::nullopt, true};
    return {QString::fromUtf8(characters.get()), false};
}

std::optional<FocusedElementReader::Element> readFocusedElement(qint64 processId, std::chrono::milliseconds timeout)
{
    const int milliseconds = int(timeout.count());
    atspi_set_timeout(milliseconds, milliseconds);
    const auto deadline = Clock::now() + timeout;
    const Accessible application = applicationOf(processId);
    if (!application)
        return std::nullopt;
    FocusedElementReader::Element element;
    Elements focused = inState(application.get(), ATSPI_STATE_FOCUSED, 1, deadline);
    if (!focused.empty()) {
        const AtspiRole role = roleOf(focused.front().get());
        element.isPassword = role == ATSPI_ROLE_PASSWORD_TEXT;
        element.isTerminal = role == ATSPI_ROLE_TERMINAL;
        if (!element.isPassword)
            element.selection = selectedText(focused.front().get());
        return element;
    }
    // Where the compositor gives Tolvi's window the keyboard (Wayland), the application's
    // element loses its focused state at once, but keeps its selection: the first element
    // that could have had the focus and holds a selection is read.
    for (const Accessible &candidate :
         inState(application.get(), ATSPI_STATE_FOCUSABLE, maximumFocusableElements, deadline)) {
        const AtspiRole role = roleOf(candidate.get());
        if (role == ATSPI_ROLE_PASSWORD_TEXT)
            continue;
        element.selection = selectedText(candidate.get());
        if (element.selection.text || element.selection.tooLarge) {
            element.isTerminal = role == ATSPI_ROLE_TERMINAL;
            return element;
        }
    }
    return std::nullopt;
}

} // namespace

AtspiFocusedElementReader::AtspiFocusedElementReader()
    : atspi_(AtspiConnection::acquire())
{
}

AtspiFocusedElementReader::~AtspiFocusedElementReader() = default;

QCoro::Task<std::optional<FocusedElementReader::Element>> AtspiFocusedElementReader::focusedElement(
    qint64 processId, std::chrono::milliseconds timeout)
{
    const bool available = atspi_->isAvailable();
    return atspi_->thread().run([available, processId, timeout] {
        return available ? readFocusedElement(processId, timeout) : std::nullopt;
    });
}

} // namespace tolvi
