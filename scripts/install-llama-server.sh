#!/bin/sh
# Installs llama.cpp's llama-server from Debian unstable ("sid", package llama.cpp-tools)
# into a minimal chroot, and writes a wrapper that runs it from the host:
#   ${XDG_CACHE_HOME:-~/.cache}/tolvi/llama-sid/bin/llama-server
# Debian 12 has no llama.cpp and sid's needs a newer C library, hence the chroot.
# Idempotent: a second run only checks. Needs root (debootstrap, chroot, mounts).
#
#   TOLVI_LLAMA_CACHE  folder for the chroot and the wrapper
#   TOLVI_LLAMA_MIRROR Debian mirror (default: the host's own)
set -eu

CACHE=${TOLVI_LLAMA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tolvi/llama-sid}
CHROOT=$CACHE/sid
WRAPPER=$CACHE/bin/llama-server
log() { echo "[install-llama-server] $*" >&2; }
[ "$(id -u)" = 0 ] || { log "must run as root"; exit 1; }

host_mirror() {
    { grep -hs '^URIs:' /etc/apt/sources.list.d/*.sources | awk '{print $2}' | grep -v security
      grep -hs '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list | awk '{print $2}' | grep -v security; } | head -1
}

if [ ! -x "$WRAPPER" ] || ! "$WRAPPER" --version >/dev/null 2>&1; then
    command -v debootstrap >/dev/null 2>&1 || {
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap >/dev/null
    }
    MIRROR=${TOLVI_LLAMA_MIRROR:-$(host_mirror)}
    [ -n "$MIRROR" ] || { log "no Debian mirror in the host's apt sources; set TOLVI_LLAMA_MIRROR"; exit 1; }
    if [ ! -e "$CHROOT/.base-ok" ]; then
        rm -rf --one-file-system "$CHROOT"
        mkdir -p "$CHROOT"
        log "debootstrap --variant=minbase sid ($MIRROR)"
        debootstrap --variant=minbase sid "$CHROOT" "$MIRROR" >"$CACHE/debootstrap.log" 2>&1 \
            || { log "debootstrap failed, see $CACHE/debootstrap.log"; exit 1; }
        touch "$CHROOT/.base-ok"
    fi
    # The frozen mirror's sid release file may be past its Valid-Until date.
    cat >"$CHROOT/etc/apt/apt.conf.d/99tolvi" <<'EOF'
Acquire::Check-Valid-Until "false";
Acquire::Languages "none";
APT::Install-Recommends "false";
Dpkg::Use-Pty "0";
EOF
    cp /etc/resolv.conf "$CHROOT/etc/resolv.conf" 2>/dev/null || true
    if ! chroot "$CHROOT" dpkg-query -W -f='${Status}' llama.cpp-tools 2>/dev/null | grep -q 'ok installed'; then
        log "installing llama.cpp-tools in the chroot"
        chroot "$CHROOT" apt-get update -qq
        chroot "$CHROOT" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq llama.cpp-tools >/dev/null
        chroot "$CHROOT" apt-get clean
        rm -rf "$CHROOT"/var/lib/apt/lists/*
    fi

    # The wrapper runs with PATH=/usr/bin:/bin only, so tools elsewhere go by full path.
    # It execs all the way down: its process id becomes the server's, so SIGTERM reaches
    # it. In a private mount namespace every absolute path argument's folder and the
    # working folder are bound into the chroot at the same path.
    mkdir -p "$(dirname "$WRAPPER")"
    {
        echo '#!/bin/sh'
        echo "# llama-server from Debian sid in the chroot $CHROOT (scripts/install-llama-server.sh)."
        echo "root='$CHROOT'"
        cat <<'EOF'
exec /usr/bin/unshare --mount --propagation private -- /bin/sh -c '
  root=$1; shift
  bind() {
    case $1 in ""|/|"$root"|"$root"/*) return 0 ;; esac
    [ -d "$1" ] || return 0
    /bin/mkdir -p "$root$1" && /bin/mount --bind "$1" "$root$1"
  }
  /bin/mount --rbind /proc "$root/proc" 2>/dev/null
  /bin/mount --rbind /sys "$root/sys" 2>/dev/null
  for a in "$@"; do
    case $a in -*=/*) a=${a#*=} ;; esac
    case $a in /*) ;; *) continue ;; esac
    if [ -d "$a" ]; then bind "$a"
    elif [ -e "$a" ] || [ -d "$(/usr/bin/dirname "$a")" ]; then
      bind "$(/usr/bin/dirname "$a")"
      r=$(/bin/readlink -f "$a" 2>/dev/null) && [ "${r%/*}" != "${a%/*}" ] && bind "${r%/*}"
    fi
  done
  wd=$(pwd); bind "$wd"
  exec /usr/sbin/chroot "$root" /bin/sh -c "cd \"\$0\" 2>/dev/null; exec /usr/bin/llama-server \"\$@\"" "$wd" "$@"
' llama-server "$root" "$@"
EOF
    } >"$WRAPPER.tmp"
    chmod 755 "$WRAPPER.tmp"
    mv "$WRAPPER.tmp" "$WRAPPER"
fi

# Every flag the runtime passes must still exist.
help=$(env -i PATH=/usr/bin:/bin HOME="$HOME" "$WRAPPER" --help 2>&1)
for flag in -m --alias --host --port -ngl -c -np --jinja --no-ui --offline --cors-origins --no-cors-credentials --api-key-file; do
    printf '%s\n' "$help" | grep -Eq -- "(^|[ ,])$flag([ ,=]|\$)" || { log "llama-server no longer knows $flag"; exit 1; }
done
log "ok: $WRAPPER"
