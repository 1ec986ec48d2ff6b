#pragma once

#include "platform/Desktop.h"

#include <memory>

namespace tolvi {

class AtspiConnection;

// The focused element of an application through AT-SPI 2: the accessibles with the
// focused state in the application registered with the given process id, their roles and
// the text they hold selected, embedded objects followed. AT-SPI lives on a thread of
// its own: a silent application holds that thread, at most for the given timeout per
// call, never the caller's.
class AtspiFocusedElementReader final : public FocusedElementReader {
public:
    AtspiFocusedElementReader();
    ~AtspiFocusedElementReader() override;

    QCoro::Task<Focus> focus(qint64 processId, std::chrono::milliseconds timeout) override;

private:
    std::shared_ptr<AtspiConnection> atspi_;
};

} // namespace tolvi
