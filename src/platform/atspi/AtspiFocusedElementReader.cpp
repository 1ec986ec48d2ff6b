#include "platform/AtspiFocusedElementReader.h"

#include "platform/GLibThread.h"

#include <atspi/atspi.h>

#include <cstring>
#include <memory>

namespace tolvi {

namespace {

using Clock = std::chrono::steady_clock;

// Bounds the walk through applications that do not offer the collection interface.
constexpr int maximumVisitedElements = 5000;

struct GObjectDeleter {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template<typename T>
using GObjectPointer = std::unique_ptr<T, GObjectDeleter>;
using Accessible = GObjectPointer<AtspiAccessible>;

struct GErrorDeleter {
    void operator()(GError *error) const { g_error_free(error); }
};

// Runs an AT-SPI call with an error slot; the error, if any, is discarded.
template<typename Call>
auto attempt(Call call)
{
    GError *error = nullptr;
    auto result = call(&error);
    std::unique_ptr<GError, GErrorDeleter> discarded(error);
    return result;
}


Accessible child(AtspiAccessible *parent, int index)
{
    return Accessible(attempt([&](GError **error) { return atspi_accessible_get_child_at_index(parent, index, error); }));
}

int childCount(AtspiAccessible *accessible)
{
    return attempt([&](GError **error) { return atspi_accessible_get_child_count(accessible, error); });
}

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
        const guint pid = attempt([&](GError **error) { return atspi_accessible_get_process_id(application.get(), error); });
        if (pid == processId)
            return application;
    }
    return {};
}

// One call into the application when it implements the collection interface.
Accessible focusedThroughCollection(AtspiAccessible *application)
{
    GObjectPointer<AtspiCollection> collection(atspi_accessible_get_collection_iface(application));
    if (!collection)
        return {};
    GObjectPointer<AtspiStateSet> states(atspi_state_set_new(nullptr));
    atspi_state_set_add(states.get(), ATSPI_STATE_FOCUSED);
    GObjectPointer<AtspiMatchRule> rule(atspi_match_rule_new(states.get(), ATSPI_Collection_MATCH_ALL, nullptr,
                                                             ATSPI_Collection_MATCH_NONE, nullptr,
                                                             ATSPI_Collection_MATCH_NONE, nullptr,
                                                             ATSPI_Collection_MATCH_NONE, false));
    GArray *matches = attempt([&](GError **error) {
        return atspi_collection_get_matches(collection.get(), rule.get(), ATSPI_Collection_SORT_ORDER_CANONICAL, 1, true,
                                            error);
    });
    if (!matches)
        return {};
    Accessible focused(matches->len > 0 ? g_array_index(matches, AtspiAccessible *, 0) : nullptr);
    for (guint i = 1; i < matches->len; ++i)
        g_object_unref(g_array_index(matches, AtspiAccessible *, i));
    g_array_free(matches, true);
    return focused;
}

// Depth first through the application's tree, skipping the children of elements that
// manage their descendants (tables, long lists), whose focus shows on the element itself.
Accessible focusedThroughWalk(AtspiAccessible *root, int &budget, Clock::time_point deadline)
{
    const int count = childCount(root);
    for (int i = 0; i < count && budget > 0 && Clock::now() < deadline; ++i) {
        Accessible element = child(root, i);
        --budget;
        if (!element)
            continue;
        const GObjectPointer<AtspiStateSet> states(atspi_accessible_get_state_set(element.get()));
        if (states && atspi_state_set_contains(states.get(), ATSPI_STATE_FOCUSED))
            return element;
        if (states && atspi_state_set_contains(states.get(), ATSPI_STATE_MANAGES_DESCENDANTS))
            continue;
        if (Accessible found = focusedThroughWalk(element.get(), budget, deadline))
            return found;
    }
    return {};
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
    Accessible focused = focusedThroughCollection(application.get());
    if (!focused) {
        int budget = maximumVisitedElements;
        focused = focusedThroughWalk(application.get(), budget, deadline);
    }
    if (!focused)
        return std::nullopt;
    const AtspiRole role = attempt([&](GError **error) { return atspi_accessible_get_role(focused.get(), error); });
    FocusedElementReader::Element element;
    element.isPassword = role == ATSPI_ROLE_PASSWORD_TEXT;
    element.isTerminal = role == ATSPI_ROLE_TERMINAL;
    if (!element.isPassword)
        element.selection = selectedText(focused.get());
    return element;
}

} // namespace

// AT-SPI is set up once per process (it cannot be set up again after `atspi_exit`) on
// the main thread, before anything can dispatch its messages, and then handed to the
// reader's thread. Without a session bus there is no accessibility bus either.
AtspiFocusedElementReader::AtspiFocusedElementReader()
    : thread_(std::make_unique<GLibThread>())
    , available_(atspi_init() != 2 && atspi_get_a11y_bus())
{
    if (available_)
        atspi_set_main_context(thread_->context());
}

AtspiFocusedElementReader::~AtspiFocusedElementReader()
{
    thread_.reset();
    if (available_)
        atspi_set_main_context(g_main_context_default());
}

QCoro::Task<std::optional<FocusedElementReader::Element>> AtspiFocusedElementReader::focusedElement(
    qint64 processId, std::chrono::milliseconds timeout)
{
    const bool available = available_;
    return thread_->run([available, processId, timeout] {
        return available ? readFocusedElement(processId, timeout) : std::nullopt;
    });
}

} // namespace tolvi
