#!/bin/sh
# Installs the package that build-package.sh made, runs the installed program from
# /usr/bin as a user would (version, a translation with the system engine, a message
# from the string tables, the headless benchmark), checks that the local model's runtime
# it carries is root's and translates for a normal user, and removes the package again.
# Needs root; exits 77 (skipped) otherwise.
#
#   installed-package.sh OUTPUT_DIR VERSION [REAL_SERVER_TESTS]
set -eu
out=$1 version=$2 real_server_tests=${3:-}
fail() { echo "FAIL: $*" >&2; exit 1; }

[ "$(id -u)" -eq 0 ] || { echo "installing a package needs root"; exit 77; }
if dpkg-query -W -f='${Status}' tolvi 2>/dev/null | grep -q 'ok installed'; then
    echo "a tolvi package is installed already; it is left alone"
    exit 77
fi
deb=$(realpath "$out/tolvi_${version}_$(dpkg --print-architecture).deb")

work=$(mktemp -d)
trap 'dpkg --purge tolvi >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get install"; }

# A user's session of its own, without a display.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$HOME"
cd "$work"

[ "$(command -v tolvi)" = /usr/bin/tolvi ] || fail "tolvi is not /usr/bin/tolvi on the PATH"
[ "$(tolvi --version)" = "Tolvi $version" ] || fail "tolvi --version: $(tolvi --version)"
translation=$(tolvi --translate "Good morning" --from en --to es --engine apple) || fail "tolvi --translate"
echo "Good morning -> $translation"
[ "$translation" = "Buenos días" ] || fail "unexpected translation"
# The messages come from the string tables installed beside the program (/usr/share/tolvi).
tolvi --translate "Good morning" --from en --to en --engine apple 2>"$work/error.log" && fail "the same language twice"
grep -qx 'The source and target languages are the same. Choose a different target language.' "$work/error.log" \
    || { cat "$work/error.log"; fail "the English table is not found"; }
# The headless benchmark runs without a display; Apertium has no English-Chinese pair
# on Debian, which the report names.
status=0
tolvi --benchmark-output report.json >"$work/benchmark.log" 2>&1 || status=$?
grep -qx 'BENCHMARK_FAILED Apertium cannot translate from English to Chinese: no language pair joins them.' \
    "$work/benchmark.log" || { cat "$work/benchmark.log"; fail "benchmark output"; }
[ "$status" -eq 1 ] || fail "benchmark exit status $status"

# The local model's runtime: owned by root, nothing in it others may change, and it
# translates for a user who owns nothing of it (nobody), through this build's checks.
runtime=/usr/libexec/tolvi/LocalRuntime
if [ -n "$real_server_tests" ]; then
    [ -f "$runtime/manifest.json" ] && [ -x "$runtime/lib/ld-linux-x86-64.so.2" ] || fail "no runtime in $runtime"
    [ -z "$(find "$runtime" ! -user root -o -perm /022)" ] || fail "$runtime has files others than root may change"
    chmod 0755 "$work"
    mkdir -p "$work/nobody" && chown nobody:nogroup "$work/nobody"
    as_nobody="setpriv --reuid=nobody --regid=nogroup --clear-groups"
    if $as_nobody test -x "$real_server_tests"; then
        HOME="$work/nobody" TMPDIR="$work/nobody" TOLVI_INSTALLED_RUNTIME=$runtime \
            $as_nobody "$real_server_tests" --gtest_filter='InstalledRuntime.*' >"$work/runtime.log" 2>&1 \
            || { cat "$work/runtime.log"; fail "the installed runtime does not translate for nobody"; }
        grep -q '^\[  PASSED  \] 1 test' "$work/runtime.log" || { cat "$work/runtime.log"; fail "the runtime test did not run"; }
        echo "the installed runtime translates for nobody"
    else
        echo "nobody cannot reach $real_server_tests: the installed runtime is not run as nobody"
    fi
fi

dpkg --purge tolvi >/dev/null
[ ! -e /usr/bin/tolvi ] || fail "/usr/bin/tolvi is still there after removal"
echo "ok: installed, ran and removed $deb"
