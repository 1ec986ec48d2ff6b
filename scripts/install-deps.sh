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
  xvfb openbox xdotool x11-utils dbus-x11
  # Wayland: Qt's Wayland client, the compositor's globals, the PRIMARY selection through
  # data-control; a headless compositor with a virtual keyboard for the tests
  qt6-wayland libwayland-dev wl-clipboard sway wtype
  # desktop test fixtures: a GTK window, a terminal and a tray
  python3-gi gir1.2-gtk-3.0 xterm trayer
  # test fixtures: the tiny model generator, the real inference server's chroot
  python3 debootstrap
  # test fixtures: private message buses
  dbus-daemon
  # the installation's icons, rendered from the SVG at build time
  librsvg2-bin
  # the Debian package: dependencies from the shared libraries, and the checks a
  # distribution makes of the package, its desktop entry and its AppStream metadata
  dpkg-dev lintian desktop-file-utils appstream
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
