#!/usr/bin/env bash
# Builds Orvendo and starts the viewer on the demo archive RivuvidData/ of this repository.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
# The default folder list is RivuvidData/ relative to the working directory.
# The program sits beside the fonts folder copied into build/.
exec ./build/orvendo "$@"
