#!/bin/bash
# Runs a command in a headless Wayland session of its own: sway on a headless output, a
# private D-Bus session bus with the accessibility bus on, and a virtual keyboard, all
# gone when the command ends. No X server is reachable from it.
#   - sway refuses to run as root: as root, sway alone runs as an unprivileged user (made
#     here when missing); root's clients may still use its sockets.
#   - a headless seat has no keyboard, and without one no window ever becomes active;
#     wtype, kept alive, provides one.
set -u
runtime=$(mktemp -d) # the compositor's
chmod 700 "$runtime"
clients=$(mktemp -d) # everyone else's
chmod 700 "$clients"
as_compositor=()
if [ "$(id -u)" -eq 0 ]; then
  id tolvi-wayland-test >/dev/null 2>&1 || useradd --create-home tolvi-wayland-test
  chown tolvi-wayland-test "$runtime"
  as_compositor=(runuser -u tolvi-wayland-test --)
fi
export XDG_SESSION_TYPE=wayland
unset DISPLAY WAYLAND_DISPLAY
printf 'xwayland disable\noutput HEADLESS-1 resolution 1440x900\n' >"$runtime/sway.conf"
"${as_compositor[@]}" env XDG_RUNTIME_DIR="$runtime" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  sway -c "$runtime/sway.conf" >"$runtime/sway.log" 2>&1 &
sway=$!
for _ in $(seq 200); do
  ls "$runtime"/wayland-? "$runtime"/sway-ipc.* >/dev/null 2>&1 && break
  sleep 0.05
done
if ! ls "$runtime"/wayland-? "$runtime"/sway-ipc.* >/dev/null 2>&1; then
  echo "sway did not start:" >&2; cat "$runtime/sway.log" >&2; kill $sway 2>/dev/null; rm -rf "$runtime" "$clients"; exit 1
fi
# An absolute socket path: the clients' runtime folder is another.
WAYLAND_DISPLAY=$(ls "$runtime"/wayland-? | head -1)
SWAYSOCK=$(ls "$runtime"/sway-ipc.* | head -1)
# The desktop's own portal, where installed, would start on demand and take the portal's
# name: here the tests play the portal (tests/support/portal-service), and nothing else does.
mkdir -p "$clients/data/dbus-1/services"
printf '[D-BUS Service]\nName=org.freedesktop.portal.Desktop\nExec=/bin/false\n' \
  >"$clients/data/dbus-1/services/org.freedesktop.portal.Desktop.service"
export WAYLAND_DISPLAY SWAYSOCK XDG_RUNTIME_DIR=$clients XDG_DATA_HOME=$clients/data
dbus-run-session -- bash -c '
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null 2>&1
  wtype -s 86400000 -k Shift_L 2>/dev/null & keyboard=$!
  "$@"; status=$?
  kill $keyboard 2>/dev/null
  exit $status
' bash "$@"
status=$?
kill $sway 2>/dev/null
wait 2>/dev/null
rm -rf "$runtime" "$clients"
exit $status
