#pragma once

#include "platform/Desktop.h"

#include <atspi/atspi.h>

#include <chrono>

// The text an accessible holds selected, as a reader sees it on the screen. Used on the
// AT-SPI connection's thread only.
namespace tolvi::atspi {

struct ElementSelection {
    enum class State {
        noText,          // no text at all: it cannot tell
        nothingSelected, // it holds text and says that none of it is selected
        unreadable,      // it reports a selected range whose text could not be gathered
                         // (a browser may be rebuilding what it tells the bus)
        selected,
    };
    State state = State::noText;
    // Set when selected; never holds an embedded-object character.
    SelectionText selection;
};

// The element's selected ranges, each embedded object (U+FFFC, a link, a paragraph of a
// web document) replaced by what is selected inside the object it stands for, blocks on
// lines of their own. Where the element's selection runs on into sibling elements that
// are not embedded in a common text (the paragraphs of an office document), those parts
// join it in their order. Bounded in elements visited and by `deadline`.
ElementSelection selectionOf(AtspiAccessible *element, std::chrono::steady_clock::time_point deadline);

} // namespace tolvi::atspi
