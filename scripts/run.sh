#!/usr/bin/env bash
# Installs the dependencies, builds Tolvi and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target tolvi
exec build/bin/tolvi "$@"
