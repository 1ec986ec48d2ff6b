#pragma once

#include <QString>
#include <QStringList>

// What the Wayland compositor of the session offers its clients.
namespace tolvi::WaylandCompositor {

// The interface names of the compositor's globals, asked for on a connection of our
// own; empty when no compositor answers at `display` ($WAYLAND_DISPLAY when empty).
QStringList globals(const QString &display = {});

// Whether clients may read the selections without a focused surface of their own
// (wlroots' or the standard data-control protocol).
bool offersDataControl(const QStringList &globals);

} // namespace tolvi::WaylandCompositor
