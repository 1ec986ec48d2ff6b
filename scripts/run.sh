#!/usr/bin/env bash
# Installs the dependencies, builds Tolvi and starts it. As root it also installs the
# test setup's llama-server (Debian sid's, in a chroot) and, unless the settings name a
# server already, sets Tolvi's localModelServer to it: a build without a packaged
# runtime runs that server for the local model once the Q4 model is downloaded or imported.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target tolvi

if [ "$(id -u)" -eq 0 ]; then
  sh scripts/install-llama-server.sh
  server=${TOLVI_LLAMA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tolvi/llama-sid}/bin/llama-server
  settings=${XDG_CONFIG_HOME:-$HOME/.config}/Tolvi/Tolvi.conf
  if ! grep -q '^localModelServer=' "$settings" 2>/dev/null; then
    # Tolvi keeps its settings in an INI file, top-level keys under [General].
    mkdir -p "$(dirname "$settings")"
    if grep -q '^\[General\]$' "$settings" 2>/dev/null; then
      sed -i "/^\[General\]\$/a localModelServer=$server" "$settings"
    else
      { printf '[General]\nlocalModelServer=%s\n\n' "$server"; cat "$settings" 2>/dev/null || true; } >"$settings.new"
      mv "$settings.new" "$settings"
    fi
  fi
fi
exec build/bin/tolvi "$@"
