#!/bin/sh
# The update installer as Debian's own services meet it: pkexec runs the tests' build of
# tolvi-install-update as root with a package on its standard input, the installer hands
# its checked copy to the real PackageKit daemon with its APT backend, and polkit
# authorizes root. All of it runs in a mount namespace of its own whose /run/dbus holds a
# private system bus, so none of the host's D-Bus services is used. The tests' "tolvi"
# 1.4.0 is installed and removed again; altered and older packages are refused. Needs
# root; exits 77 (skipped) otherwise, or when a tolvi package is installed already.
#
#   update-installation.sh INSTALLER TEST_KEY.pem
set -eu
installer=$1 key=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

[ "$(id -u)" -eq 0 ] || { echo "installing a package needs root"; exit 77; }
if dpkg-query -W -f='${Status}' tolvi 2>/dev/null | grep -q 'ok installed'; then
    echo "a tolvi package is installed already; it is left alone"
    exit 77
fi
if [ -z "${TOLVI_UPDATE_TEST_NAMESPACE:-}" ]; then
    exec env TOLVI_UPDATE_TEST_NAMESPACE=1 unshare --mount --propagation private "$0" "$@"
fi

work=$(mktemp -d)
pids=""
cleanup() {
    dpkg --purge tolvi >/dev/null 2>&1 || true
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# The system bus of this namespace, then polkit and PackageKit on it.
mkdir -p "$work/dbus"
cat >"$work/bus.conf" <<CONFIG
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=/run/dbus/system_bus_socket</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
CONFIG
mount --bind "$work/dbus" /run/dbus
dbus-daemon --config-file="$work/bus.conf" --nofork >"$work/bus.log" 2>&1 & pids="$pids $!"
for _ in $(seq 50); do [ -S /run/dbus/system_bus_socket ] && break; sleep 0.1; done
/usr/lib/polkit-1/polkitd --no-debug >"$work/polkit.log" 2>&1 & pids="$pids $!"
/usr/libexec/packagekitd >"$work/packagekit.log" 2>&1 & pids="$pids $!"
for name in org.freedesktop.PolicyKit1 org.freedesktop.PackageKit; do
    for _ in $(seq 100); do
        dbus-send --system --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner "string:$name" 2>/dev/null | grep -q 'boolean true' && break
        sleep 0.1
    done
done

package() { # VERSION OUTPUT
    rm -rf "$work/root"
    mkdir -p "$work/root/DEBIAN" "$work/root/usr/share/tolvi-update-test"
    printf 'Package: tolvi\nVersion: %s\nArchitecture: all\nMaintainer: Tolvi tests <tests@tolvi.org>\nDescription: a test release\n of tolvi\n' \
        "$1" >"$work/root/DEBIAN/control"
    echo "$1" >"$work/root/usr/share/tolvi-update-test/version"
    dpkg-deb --root-owner-group --build "$work/root" "$2" >/dev/null
}
signature() { openssl pkeyutl -sign -rawin -inkey "$key" -in "$1" | base64 -w0; }
run_installer() { # FILE LENGTH SIGNATURE: the installer's exit status
    status=0
    pkexec "$installer" --length "$2" --signature "$3" <"$1" >"$work/installer.log" 2>&1 || status=$?
    echo "$status"
}
installed() { dpkg-query -W -f='${Status} ${Version}' tolvi 2>/dev/null || true; }

package 1.4.0 "$work/new.deb"
package 1.2.0 "$work/old.deb"
cp "$work/new.deb" "$work/altered.deb"
printf 'x' | dd of="$work/altered.deb" bs=1 seek=200 conv=notrunc 2>/dev/null

status=$(run_installer "$work/altered.deb" "$(stat -c %s "$work/new.deb")" "$(signature "$work/new.deb")")
[ "$status" -eq 2 ] || { cat "$work/installer.log"; fail "an altered package: status $status"; }
status=$(run_installer "$work/old.deb" "$(stat -c %s "$work/old.deb")" "$(signature "$work/old.deb")")
[ "$status" -eq 2 ] || { cat "$work/installer.log"; fail "an older package: status $status"; }
[ -z "$(installed)" ] || fail "refused packages were installed: $(installed)"

status=$(run_installer "$work/new.deb" "$(stat -c %s "$work/new.deb")" "$(signature "$work/new.deb")")
[ "$status" -eq 0 ] || { cat "$work/installer.log" "$work/packagekit.log"; fail "the release: status $status"; }
[ "$(installed)" = "install ok installed 1.4.0" ] || fail "not installed: $(installed)"
[ "$(cat /usr/share/tolvi-update-test/version)" = 1.4.0 ] || fail "its files are not in place"
dpkg --purge tolvi >/dev/null
echo "ok: PackageKit installed the checked copy of the release and nothing else"
