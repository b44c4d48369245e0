#!/usr/bin/env bash
# Builds the viewer alone (no tests, tools or benchmarks) and starts it on the demo
# archive RivuvidData/ of this repository. Each step says what it does first.
set -euo pipefail
cd "$(dirname "$0")/.."
echo "run-demo: checking the Debian packages (scripts/install-deps.sh installs what is missing) ..."
bash scripts/install-deps.sh
echo "run-demo: configuring the build folder build/ ..."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
echo "run-demo: building the viewer (target orvendo and its fonts; the first build takes a minute or two) ..."
cmake --build build --target orvendo orvendo_fonts -j"$(nproc)"
# The default folder list is RivuvidData/ relative to the working directory.
# The program sits beside the fonts folder copied into build/.
echo "run-demo: starting build/orvendo on RivuvidData/ (quit with Ctrl+Q) ..."
exec ./build/orvendo "$@"
