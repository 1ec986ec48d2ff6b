#!/usr/bin/env bash
# Installs the dependencies, builds Tolvi with its packaged local runtime (Debian's
# llama.cpp server, fetched into ~/.cache/tolvi/llama-runtime without root) and starts it:
# the local model runs once the Q4 model is downloaded or imported.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target tolvi tolvi_local_runtime

exec build/bin/tolvi "$@"
