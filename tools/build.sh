#!/usr/bin/env bash
# Configures and builds the launcher (with www/ compiled in) into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/vendor
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
