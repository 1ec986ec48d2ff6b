#include "platform/atspi/AtspiSelection.h"

#include "platform/atspi/AtspiObjects.h"

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

namespace tolvi::atspi {

namespace {

using Clock = std::chrono::steady_clock;

// The character that stands in an accessible's text for an embedded child object.
constexpr char32_t embeddedObject = 0xFFFC;
// Bounds the walk through embedded objects and the search among siblings.
constexpr int maximumVisitedObjects = 2000;
constexpr int maximumDepth = 24;
constexpr int maximumRangesPerElement = 64;
constexpr int maximumSiblings = 500;

using Text = GObjectPointer<AtspiText>;
using Hypertext = GObjectPointer<AtspiHypertext>;

struct Range {
    int start = 0;
    int end = 0;
};

bool anyNonEmpty(const std::vector<Range> &ranges)
{
    return std::any_of(ranges.begin(), ranges.end(), [](const Range &range) { return range.end > range.start; });
}

// The roles of a document's blocks of text, whose selection may run on from one into
// the next.
bool isTextBlock(AtspiRole role)
{
    return role == ATSPI_ROLE_PARAGRAPH || role == ATSPI_ROLE_HEADING || role == ATSPI_ROLE_LIST_ITEM
        || role == ATSPI_ROLE_BLOCK_QUOTE;
}

struct Part {
    Accessible element;
    Text text;
    std::vector<Range> ranges;
};

// One read of an element's selection. A call that fails on the way (an application too
// busy to answer in time) makes the whole read unreadable: part of a selection is never
// passed off as all of it.
class SelectionRead {
public:
    explicit SelectionRead(Clock::time_point deadline)
        : deadline_(deadline)
    {
    }

    ElementSelection of(AtspiAccessible *element)
    {
        Text text(atspi_accessible_get_text_iface(element));
        const int length = text ? characterCount(text.get()) : 0;
        if (failed_)
            return {ElementSelection::State::unreadable, {}};
        if (length <= 0)
            return {};
        std::vector<Range> ranges = selectedRanges(text.get());
        if (failed_)
            return {ElementSelection::State::unreadable, {}};
        if (!anyNonEmpty(ranges))
            return {ElementSelection::State::nothingSelected, {}};

        std::deque<Part> parts;
        const bool fromStart = ranges.front().start <= 0;
        const bool toEnd = ranges.back().end >= length;
        parts.push_back({Accessible(static_cast<AtspiAccessible *>(g_object_ref(element))), std::move(text),
                         std::move(ranges)});
        const Accessible parent(ask([&](GError **error) { return atspi_accessible_get_parent(element, error); }));
        if (parent && (fromStart || toEnd) && selectionMayRunIntoSiblings(element, parent.get())) {
            const int index = ask([&](GError **error) { return atspi_accessible_get_index_in_parent(element, error); });
            if (fromStart) {
                for (Part &part : siblingParts(parent.get(), index, -1))
                    parts.push_front(std::move(part));
            }
            if (toEnd) {
                for (Part &part : siblingParts(parent.get(), index, +1))
                    parts.push_back(std::move(part));
            }
        }
        for (const Part &part : parts) {
            for (const Range &range : part.ranges) {
                breakLine();
                appendRange(part.element.get(), part.text.get(), range, 0);
            }
        }
        return result();
    }

private:
    template<typename Call>
    auto ask(Call call) -> decltype(call(nullptr))
    {
        return attempt(call, failed_);
    }

    bool stopped() const
    {
        return failed_ || tooLarge_ || visited_ >= maximumVisitedObjects || Clock::now() >= deadline_;
    }

    ElementSelection result() const
    {
        ElementSelection found;
        if (tooLarge_ || text_.toUtf8().size() > maximumSelectionBytes) {
            found.selection.tooLarge = true;
        } else if (!stopped() && !text_.trimmed().isEmpty()) {
            found.selection.text = text_;
        }
        found.state = found.selection.tooLarge || found.selection.text ? ElementSelection::State::selected
                                                                       : ElementSelection::State::unreadable;
        return found;
    }

    int characterCount(AtspiText *text)
    {
        return ask([&](GError **error) { return atspi_text_get_character_count(text, error); });
    }

    std::vector<Range> selectedRanges(AtspiText *text)
    {
        std::vector<Range> ranges;
        const int count = ask([&](GError **error) { return atspi_text_get_n_selections(text, error); });
        for (int i = 0; i < count && i < maximumRangesPerElement; ++i) {
            std::unique_ptr<AtspiRange, decltype(&g_free)> range(
                ask([&](GError **error) { return atspi_text_get_selection(text, i, error); }), &g_free);
            if (range)
                ranges.push_back({range->start_offset, range->end_offset});
        }
        return ranges;
    }

    AtspiRole role(AtspiAccessible *element)
    {
        return ask([&](GError **error) { return atspi_accessible_get_role(element, error); });
    }

    // Whether the object starts a line of its own: by its style where the toolkit tells
    // it (browsers give the "display" attribute), otherwise by its role.
    bool isBlock(AtspiAccessible *object)
    {
        if (GHashTable *attributes = ask([&](GError **error) { return atspi_accessible_get_attributes(object, error); })) {
            const QByteArray display(static_cast<const char *>(g_hash_table_lookup(attributes, "display")));
            g_hash_table_unref(attributes);
            if (!display.isEmpty())
                return !display.startsWith("inline");
        }
        switch (role(object)) {
        case ATSPI_ROLE_LINK:
        case ATSPI_ROLE_STATIC:
        case ATSPI_ROLE_IMAGE:
        case ATSPI_ROLE_SUPERSCRIPT:
        case ATSPI_ROLE_SUBSCRIPT:
        case ATSPI_ROLE_MARK:
        case ATSPI_ROLE_CONTENT_DELETION:
        case ATSPI_ROLE_CONTENT_INSERTION:
            return false;
        default:
            return true;
        }
    }

    // Whether the element is a block of text that its parent does not embed in a text of
    // its own, so that a selection that leaves it continues in its siblings.
    bool selectionMayRunIntoSiblings(AtspiAccessible *element, AtspiAccessible *parent)
    {
        if (!isTextBlock(role(element)))
            return false;
        const Hypertext hypertext(atspi_accessible_get_hypertext_iface(parent));
        return !hypertext || ask([&](GError **error) { return atspi_hypertext_get_n_links(hypertext.get(), error); }) <= 0;
    }

    // The selected parts of the element's siblings on one side, nearest first, as long as
    // the selection runs through them: each must be selected up to the edge that faces
    // the element, and the walk goes on past one that is selected across its far edge too.
    std::vector<Part> siblingParts(AtspiAccessible *parent, int index, int step)
    {
        std::vector<Part> parts;
        const int count = ask([&](GError **error) { return atspi_accessible_get_child_count(parent, error); });
        for (int i = index + step, seen = 0; i >= 0 && i < count && seen < maximumSiblings && !stopped();
             i += step, ++seen) {
            Accessible sibling(ask([&](GError **error) { return atspi_accessible_get_child_at_index(parent, i, error); }));
            if (!sibling || !isTextBlock(role(sibling.get())))
                break;
            Text text(atspi_accessible_get_text_iface(sibling.get()));
            if (!text)
                break;
            std::vector<Range> ranges = selectedRanges(text.get());
            if (!anyNonEmpty(ranges))
                break;
            const int length = characterCount(text.get());
            const bool reachesElement = step < 0 ? ranges.back().end >= length : ranges.front().start <= 0;
            const bool reachesFarEdge = step < 0 ? ranges.front().start <= 0 : ranges.back().end >= length;
            if (!reachesElement)
                break;
            parts.push_back({std::move(sibling), std::move(text), std::move(ranges)});
            if (!reachesFarEdge)
                break;
        }
        return parts;
    }

    // The text of [start, end) of the element, its embedded objects followed.
    void appendRange(AtspiAccessible *element, AtspiText *text, Range range, int depth)
    {
        if (range.end <= range.start || stopped())
            return;
        // Offsets count characters, each at least one byte.
        if (range.end - range.start > maximumSelectionBytes) {
            tooLarge_ = true;
            return;
        }
        const std::unique_ptr<gchar, decltype(&g_free)> characters(
            ask([&](GError **error) { return atspi_text_get_text(text, range.start, range.end, error); }), &g_free);
        if (!characters)
            return;
        const QList<uint> codePoints = QString::fromUtf8(characters.get()).toUcs4();
        const auto run = [&codePoints](qsizetype from, qsizetype to) {
            return QString::fromUcs4(reinterpret_cast<const char32_t *>(codePoints.constData() + from), to - from);
        };
        Hypertext hypertext;
        qsizetype runStart = 0;
        for (qsizetype i = 0; i < codePoints.size() && !stopped(); ++i) {
            if (codePoints[i] != embeddedObject)
                continue;
            appendText(run(runStart, i));
            runStart = i + 1;
            if (!hypertext)
                hypertext.reset(atspi_accessible_get_hypertext_iface(element));
            if (hypertext)
                appendEmbedded(hypertext.get(), range.start + int(i), depth + 1);
        }
        if (!stopped())
            appendText(run(runStart, codePoints.size()));
    }

    // What is selected in the object behind an embedded-object character of a selected
    // range: its own selection, or all of it when it reports none, lying wholly inside.
    void appendEmbedded(AtspiHypertext *hypertext, int offset, int depth)
    {
        if (depth > maximumDepth)
            return;
        ++visited_;
        const int index = ask([&](GError **error) { return atspi_hypertext_get_link_index(hypertext, offset, error); });
        if (index < 0)
            return;
        const GObjectPointer<AtspiHyperlink> link(
            ask([&](GError **error) { return atspi_hypertext_get_link(hypertext, index, error); }));
        if (!link)
            return;
        const Accessible object(ask([&](GError **error) { return atspi_hyperlink_get_object(link.get(), 0, error); }));
        if (!object)
            return;
        const Text text(atspi_accessible_get_text_iface(object.get()));
        if (!text)
            return;
        const bool block = isBlock(object.get());
        if (block)
            breakLine();
        std::vector<Range> ranges = selectedRanges(text.get());
        if (ranges.empty())
            ranges.push_back({0, characterCount(text.get())});
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            if (i > 0)
                breakLine();
            appendRange(object.get(), text.get(), ranges[i], depth);
        }
        if (block)
            breakLine();
    }

    // Starts the next text on a line of its own.
    void breakLine() { pendingBreak_ = true; }

    void appendText(const QString &part)
    {
        if (part.isEmpty())
            return;
        if (pendingBreak_ && !text_.isEmpty() && !text_.endsWith(QLatin1Char('\n')))
            text_ += QLatin1Char('\n');
        pendingBreak_ = false;
        text_ += part;
        if (text_.size() > maximumSelectionBytes)
            tooLarge_ = true;
    }

    Clock::time_point deadline_;
    QString text_;
    bool pendingBreak_ = false;
    bool tooLarge_ = false;
    bool failed_ = false;
    int visited_ = 0;
};

} // namespace

ElementSelection selectionOf(AtspiAccessible *element, Clock::time_point deadline)
{
    return SelectionRead(deadline).of(element);
}

} // namespace tolvi::atspi
