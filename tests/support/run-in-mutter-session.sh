#!/bin/bash
# Runs a command in a GNOME Wayland session of its own, with the parts of it that
# Debian 12 ships: mutter (GNOME 43) headless on a virtual monitor, a private D-Bus
# session bus whose activation environment says GNOME, so that xdg-desktop-portal
# starts with GNOME's backend on demand, and the accessibility bus on. All gone when the
# command ends. No X server is reachable from it.
#   - with KDE's portal backend also installed, GNOME 43's portal would fall back to it
#     for what GNOME lacks (global shortcuts among it): the portal reads the backends'
#     descriptions from a folder that holds GNOME's (and GTK's) only;
#   - the seat has no keyboard until a key comes through mutter's RemoteDesktop D-Bus
#     interface (org.gnome.Mutter.RemoteDesktop), which tests use for key presses.
set -u
work=$(mktemp -d)
chmod 700 "$work"
mkdir -p "$work/runtime" "$work/portals"
chmod 700 "$work/runtime"
for backend in gnome gtk; do
  [ -e "/usr/share/xdg-desktop-portal/portals/$backend.portal" ] && \
    ln -s "/usr/share/xdg-desktop-portal/portals/$backend.portal" "$work/portals/"
done
export XDG_RUNTIME_DIR="$work/runtime" XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME \
  XDG_DESKTOP_PORTAL_DIR="$work/portals" MUTTER_WORK="$work"
unset DISPLAY WAYLAND_DISPLAY
dbus-run-session -- bash -c '
  mutter --headless --wayland --no-x11 --virtual-monitor 1280x800 --wayland-display tolvi-mutter \
    >"$MUTTER_WORK/mutter.log" 2>&1 &
  mutter=$!
  # Ready once the socket is there and its RemoteDesktop interface is on the bus.
  for _ in $(seq 400); do
    [ -S "$XDG_RUNTIME_DIR/tolvi-mutter" ] && dbus-send --session --print-reply --dest=org.freedesktop.DBus \
      /org/freedesktop/DBus org.freedesktop.DBus.GetNameOwner string:org.gnome.Mutter.RemoteDesktop >/dev/null 2>&1 && break
    kill -0 $mutter 2>/dev/null || break
    sleep 0.05
  done
  if ! [ -S "$XDG_RUNTIME_DIR/tolvi-mutter" ]; then
    echo "mutter did not start:" >&2; cat "$MUTTER_WORK/mutter.log" >&2; exit 1
  fi
  export WAYLAND_DISPLAY=tolvi-mutter
  unset MUTTER_WORK
  dbus-update-activation-environment WAYLAND_DISPLAY XDG_CURRENT_DESKTOP XDG_SESSION_TYPE XDG_RUNTIME_DIR \
    XDG_DESKTOP_PORTAL_DIR
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null 2>&1
  "$@"; status=$?
  kill $mutter 2>/dev/null
  wait $mutter 2>/dev/null
  exit $status
' bash "$@"
status=$?
rm -rf "$work"
exit $status
