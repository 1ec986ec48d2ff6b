#pragma once

#include <QSize>

class QWidget;

// Keeping a window within the work area of its screen (the screen less the desktop's
// panels), which on a small laptop screen is less than a window's usual size.
namespace tolvi::ScreenRoom {

// The size the window manager's frame adds to a top-level window: the frame's own once
// the window has been framed, before that a title bar as tall as the style's.
QSize frameSize(const QWidget &window);

// Keeps a top-level window in the work area where the window manager first places it,
// with its frame: shrunk as far as its minimum allows and moved within the work area.
// Where the user moves it later is theirs.
void keepPlacedInWorkArea(QWidget &window);

} // namespace tolvi::ScreenRoom
