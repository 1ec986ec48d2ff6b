#!/bin/bash
# Runs a command in a KDE Plasma Wayland session of its own, with the parts of it that
# Debian 12 ships: KWin on a virtual output (it provides kglobalaccel itself), a private
# D-Bus session bus whose activation environment says KDE, so that xdg-desktop-portal
# starts with KDE's backend on demand, and the accessibility bus on. All gone when the
# command ends. No X server is reachable from it.
#   - the installed kwin_wayland carries a file capability that a container refuses
#     ("Operation not permitted"): a private copy of the binary runs instead;
#   - KWin's virtual seat has no keyboard and refuses other virtual devices, but offers
#     its fake-input protocol to a client that a desktop file names:
#     $TOLVI_KWIN_INPUT (tolvi-kwin-input), when set, gets one. KWin does not focus new
#     windows there: tests click a window first.
#   - the portal reads the backends' descriptions from a folder that holds KDE's only, so
#     that it starts no other desktop's backend;
#   - kded5, started on demand, finds the tray's StatusNotifierWatcher module that
#     scripts/install-deps.sh takes from plasma-workspace (the shell itself is not
#     installed); tests load and unload it through kded.
# The command finds KWin's socket in WAYLAND_DISPLAY and its own files under
# XDG_DATA_HOME; KWin keeps its settings (kglobalaccel's shortcuts among them) in the
# session's XDG_CONFIG_HOME, which lasts as long as the session.
set -u
work=$(mktemp -d)
chmod 700 "$work"
mkdir -p "$work/runtime" "$work/data/applications" "$work/config" "$work/cache" "$work/portals"
chmod 700 "$work/runtime"
ln -s /usr/share/xdg-desktop-portal/portals/kde.portal "$work/portals/"
cp /usr/bin/kwin_wayland "$work/kwin_wayland"
if [ -n "${TOLVI_KWIN_INPUT:-}" ]; then
  cat >"$work/data/applications/org.tolvi.TestInput.desktop" <<DESKTOP
[Desktop Entry]
Type=Application
Name=Tolvi test input
Exec=$TOLVI_KWIN_INPUT
NoDisplay=true
X-KDE-Wayland-Interfaces=org_kde_kwin_fake_input
DESKTOP
fi
export XDG_RUNTIME_DIR="$work/runtime" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
  XDG_CACHE_HOME="$work/cache" XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 \
  XDG_DESKTOP_PORTAL_DIR="$work/portals" KWIN_WORK="$work"
unset DISPLAY WAYLAND_DISPLAY
dbus-run-session -- bash -c '
  KWIN_COMPOSE=Q "$KWIN_WORK/kwin_wayland" --virtual --width 1280 --height 800 --socket tolvi-kwin \
    --no-lockscreen >"$KWIN_WORK/kwin.log" 2>&1 &
  kwin=$!
  # Ready once the socket is there and kglobalaccel, which KWin provides, is on the bus.
  for _ in $(seq 400); do
    [ -S "$XDG_RUNTIME_DIR/tolvi-kwin" ] && dbus-send --session --print-reply --dest=org.freedesktop.DBus \
      /org/freedesktop/DBus org.freedesktop.DBus.GetNameOwner string:org.kde.kglobalaccel >/dev/null 2>&1 && break
    kill -0 $kwin 2>/dev/null || break
    sleep 0.05
  done
  if ! [ -S "$XDG_RUNTIME_DIR/tolvi-kwin" ]; then
    echo "KWin did not start:" >&2; cat "$KWIN_WORK/kwin.log" >&2; exit 1
  fi
  export WAYLAND_DISPLAY=tolvi-kwin
  unset KWIN_WORK
  dbus-update-activation-environment WAYLAND_DISPLAY XDG_CURRENT_DESKTOP XDG_SESSION_TYPE XDG_RUNTIME_DIR \
    XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME KDE_SESSION_VERSION XDG_DESKTOP_PORTAL_DIR QT_QPA_PLATFORM=wayland \
    QT_PLUGIN_PATH=/usr/local/lib/tolvi-tests/qt5/plugins
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null 2>&1
  "$@"; status=$?
  kill $kwin 2>/dev/null
  wait $kwin 2>/dev/null
  exit $status
' bash "$@"
status=$?
rm -rf "$work"
exit $status
