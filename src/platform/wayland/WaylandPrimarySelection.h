#pragma once

#include "platform/Desktop.h"

#include <chrono>
#include <memory>

namespace tolvi {

class X11PrimarySelection;

// The PRIMARY selection in a Wayland session. Wayland does not tell which application
// owns a selection, so it is read for whichever source application the caller names
// (the reader names only the application the user was just in). Read through the
// data-control protocol with `wl-paste --primary` where the compositor offers it;
// otherwise from XWayland's X11 PRIMARY, which such compositors mirror, when an X server
// is reachable; otherwise never.
class WaylandPrimarySelection final : public PrimarySelection {
public:
    enum class Path { dataControl, xwayland, none };

    explicit WaylandPrimarySelection(std::chrono::milliseconds timeout = std::chrono::seconds(1));
    ~WaylandPrimarySelection() override;

    Path path() const { return path_; }
    QCoro::Task<SelectionText> text(qint64 ownerProcessId) override;

private:
    QCoro::Task<SelectionText> readThroughDataControl();

    std::chrono::milliseconds timeout_;
    std::unique_ptr<X11PrimarySelection> xwayland_;
    Path path_ = Path::none;
};

} // namespace tolvi
