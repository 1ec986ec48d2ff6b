#!/usr/bin/env bash
# Installs every Debian package Tolvi needs to build, run and test.
# Idempotent: a second run only checks that everything is present.
set -euo pipefail

packages=(
  # toolchain and tests
  cmake ninja-build g++ pkg-config
  # readelf, addr2line and objcopy: the crash diagnostics tests look at binaries as developers do
  binutils
  libgtest-dev libgmock-dev libbenchmark-dev
  # Qt 6 and coroutines
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-svg-dev
  qcoro-qt6-dev
  # Qt's own translations (standard dialogs and context menus)
  qt6-translations-l10n
  # a font for the Chinese interface (the default), also where no desktop installed one
  fonts-wqy-microhei
  # cryptography
  libssl-dev openssl
  # updates: reading a package's control file, Debian's order of versions; installing as
  # root, which a test does with Debian's own pkexec, polkit and PackageKit
  libarchive-dev libapt-pkg-dev pkexec polkitd packagekit
  # language detection and Chinese script conversion
  libcld2-dev libopencc-dev libopencc-data
  # language display names
  libicu-dev
  # the system translation service
  apertium apertium-eng-spa
  # text recognition: Tesseract, its language data (English, Chinese, Japanese, Korean and
  # the languages of Apertium's pairs), its command line for the benchmark's comparison
  libtesseract-dev libleptonica-dev tesseract-ocr
  tesseract-ocr-eng tesseract-ocr-chi-sim tesseract-ocr-chi-tra tesseract-ocr-jpn tesseract-ocr-kor
  tesseract-ocr-spa tesseract-ocr-por tesseract-ocr-fra tesseract-ocr-ita tesseract-ocr-rus tesseract-ocr-ukr
  tesseract-ocr-urd tesseract-ocr-hin tesseract-ocr-ind tesseract-ocr-msa
  # the fonts the recognition tests paint their text in
  fonts-dejavu-core
  # X11: the window system's services, and a real X server for the tests
  libxcb1-dev libxcb-res0-dev libxcb-xtest0-dev
  libatspi2.0-dev at-spi2-core
  # GIO: the launcher calls the running instance before it loads the application
  libglib2.0-dev
  xvfb openbox xdotool x11-utils dbus-x11
  # Wayland: Qt's Wayland client, the compositor's globals, the PRIMARY selection through
  # data-control; a headless compositor with a virtual keyboard for the tests; KWin's
  # protocols (the panel's surface, and fake input for the tests) and Qt's native interface
  qt6-wayland libwayland-dev wl-clipboard sway wtype plasma-wayland-protocols qt6-base-private-dev
  # real desktops in the tests: KDE Plasma's KWin with its portal, kglobalaccel and kded
  # (Qt 5's Wayland client for the portal's backend), and GNOME's mutter with its portal
  kwin-wayland xdg-desktop-portal xdg-desktop-portal-kde qtwayland5 kded5 mutter xdg-desktop-portal-gnome
  # desktop test fixtures: a GTK window, a terminal and a tray
  python3-gi gir1.2-gtk-3.0 xterm trayer
  # the applications people select text in, as Debian ships them: the web browsers, a
  # word processor with its GTK front end, a terminal on no list, the test page's font
  firefox-esr chromium libreoffice-writer libreoffice-gtk3 mlterm fonts-dejavu-core
  # test fixtures: the tiny model generator
  python3
  # the packaged local runtime: Debian's llama.cpp server, fetched with apt-get download
  # against a private package list and checked with Debian's archive keys
  apt debian-archive-keyring
  # test fixtures: private message buses
  dbus-daemon
  # a hung desktop test writes every thread's stack before it is stopped
  gdb
  # the installation's icons, rendered from the SVG at build time
  librsvg2-bin
  # the Debian package: dependencies from the shared libraries, and the checks a
  # distribution makes of the package, its desktop entry and its AppStream metadata
  dpkg-dev lintian desktop-file-utils appstream
)

# The tray of KDE Plasma's session, kded's StatusNotifierWatcher module, for the tests: it
# comes with plasma-workspace, the whole desktop shell (170 packages, 174 MB more), so
# only that one plugin is taken from the package, into a folder of the tests' own.
watcher_plugins=/usr/local/lib/tolvi-tests/qt5/plugins
watcher_module=$watcher_plugins/kf5/kded/statusnotifierwatcher.so

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && [ -f "$watcher_module" ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
[ ${#missing[@]} -eq 0 ] || $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
if [ ! -f "$watcher_module" ]; then
  download=$(mktemp -d)
  chmod 755 "$download"
  (cd "$download" && $sudo apt-get download -qq plasma-workspace 2>/dev/null)
  dpkg-deb -x "$download"/plasma-workspace_*.deb "$download/root"
  $sudo install -D -m 644 "$download/root/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/qt5/plugins/kf5/kded/statusnotifierwatcher.so" \
    "$watcher_module"
  $sudo rm -rf "$download"
fi
