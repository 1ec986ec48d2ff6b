#pragma once

#include "platform/Desktop.h"

namespace tolvi {

// The focused element of an application through AT-SPI 2: the accessible with the
// focused state in the application registered with the given process id, its role and
// its first text selection. Calls block for at most the given timeout each.
class AtspiFocusedElementReader final : public FocusedElementReader {
public:
    AtspiFocusedElementReader();

    std::optional<Element> focusedElement(qint64 processId, std::chrono::milliseconds timeout) const override;
};

} // namespace tolvi
