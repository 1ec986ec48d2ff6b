#!/bin/sh
# Makes the Debian package from a built tree (CPack installs it, nothing is rebuilt) and
# checks it as a distribution does: its name and contents, its dependencies, the
# desktop entry, the AppStream metadata and lintian (no errors; warnings are printed).
#
#   build-package.sh BUILD_DIR OUTPUT_DIR VERSION
set -eu
build=$1 out=$2 version=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; fail "cpack"; }
deb=$out/tolvi_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { ls "$out"; fail "no $deb"; }

root=$out/contents
dpkg-deb -x "$deb" "$root"
for file in bin/tolvi libexec/tolvi/libtolvi-application.so libexec/tolvi/tolvi-codesign libexec/tolvi/tolvi-install-update share/tolvi/translations/tolvi_en.qm \
    share/tolvi/translations/tolvi_zh-Hant.qm share/tolvi/site/en/help/index.html share/tolvi/site/zh/privacy/index.html \
    share/applications/org.tolvi.Tolvi.desktop share/metainfo/org.tolvi.Tolvi.metainfo.xml \
    share/icons/hicolor/scalable/apps/org.tolvi.Tolvi.svg share/icons/hicolor/48x48/apps/org.tolvi.Tolvi.png \
    share/icons/hicolor/256x256/apps/org.tolvi.Tolvi.png share/man/man1/tolvi.1.gz share/doc/tolvi/copyright; do
    [ -f "$root/usr/$file" ] || fail "the package lacks /usr/$file"
done
[ -x "$root/usr/bin/tolvi" ] || fail "/usr/bin/tolvi is not executable"
# The local model's runtime, when the build has one, exactly as built.
if [ -d "$build/libexec/tolvi/LocalRuntime" ]; then
    diff -r "$build/libexec/tolvi/LocalRuntime" "$root/usr/libexec/tolvi/LocalRuntime" \
        || fail "the package's runtime differs from the build's"
    echo "runtime: $(du -sh "$root/usr/libexec/tolvi/LocalRuntime" | cut -f1) installed"
fi

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libqt6widgets6 libqt6network6 libssl3 libopencc1.1 libcld2-0 libarchive13 libapt-pkg6.0 libtesseract5; do
    printf '%s\n' "$depends" | grep -q "$library" || fail "Depends lacks $library"
done
# Only what Debian 12 has: the runtime's own C library is not a dependency.
apt-get install --simulate -qq "$deb" >/dev/null 2>"$out/simulate.log" || { cat "$out/simulate.log"; fail "not installable here"; }
echo "package: $(du -h "$deb" | cut -f1), installed size $(dpkg-deb -f "$deb" Installed-Size) KiB"
[ "$(dpkg-deb -f "$deb" Recommends)" = "apertium, apertium-eng-spa, qt6-wayland, wl-clipboard, pkexec, tesseract-ocr-eng, tesseract-ocr-chi-sim, tesseract-ocr-chi-tra, tesseract-ocr-jpn, tesseract-ocr-kor" ] || fail "Recommends: $(dpkg-deb -f "$deb" Recommends)"
[ -z "$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -E 'preinst|postinst|prerm|postrm')" ] || fail "maintainer scripts"

desktop-file-validate "$root/usr/share/applications/org.tolvi.Tolvi.desktop"
grep -qx 'Exec=tolvi --translate-selection' "$root/usr/share/applications/org.tolvi.Tolvi.desktop" \
    || fail "no TranslateSelection action"
grep -qx 'Exec=tolvi --translate-region' "$root/usr/share/applications/org.tolvi.Tolvi.desktop" \
    || fail "no TranslateRegion action"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.tolvi.Tolvi.metainfo.xml"

# lintian's own exit status counts its errors only.
lintian --fail-on error --no-tag-display-limit "$deb" | tee "$out/lintian.log"
echo "ok: $deb"
