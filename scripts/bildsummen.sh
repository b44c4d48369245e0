#!/usr/bin/env bash
# Pixel hashes of every page picture, to show that a change leaves the pictures as
# they were (or to record the new ones after an intended change of a picture).
#
#   bash scripts/bildsummen.sh schreiben [--korpus]   write the hash files anew
#   bash scripts/bildsummen.sh pruefen   [--korpus]   compare with the hash files
#
# Every page file of the demo archive RivuvidData/ is drawn at the four levels,
# with and without control codes, at flash phases 3 and 0
# (tests/tools/bildsummen_demo.txt; ctest runs the same check as bildsummen_demo).
# With --korpus also the broadcast corpus (KORPUS, default ../shared/corpus beside
# the checkout, else /work/shared/corpus):
# each of its folders is imported with orvendo-import into a scratch folder of its
# own under SCRATCH (default /tmp/orvendo-bildsummen-korpus), and those pages are
# hashed too. The corpus is not part of the repository, so neither are its hashes:
# they are kept in SCRATCH/summen.txt.
# Uses the build in BUILD (default build/) and builds the two tools there first.
set -euo pipefail
cd "$(dirname "$0")/.."
art=${1:-pruefen}
korpus=no
[ "${2:-}" = "--korpus" ] && korpus=yes
case "$art" in schreiben|pruefen) ;; *) sed -n '2,17p' "$0"; exit 2 ;; esac

build=${BUILD:-build}
vorgabe=../shared/corpus
[ -d "$vorgabe" ] || vorgabe=/work/shared/corpus
quelle=${KORPUS:-$vorgabe}
scratch=${SCRATCH:-/tmp/orvendo-bildsummen-korpus}
cmake --build "$build" --target orvendo-bildsummen orvendo-import >/dev/null
summen="$build/orvendo-bildsummen"

vergleichen() {  # expected-file fresh-file
  if diff -u "$1" "$2" >"$2.diff"; then
    echo "$(wc -l <"$2") pictures as before ($1)"
  else
    echo "pictures changed ($1):"; grep '^[-+][^-+]' "$2.diff" | head -40
    return 1
  fi
}

neu=$(mktemp -d)
trap 'rm -rf "$neu"' EXIT
status=0

"$summen" RivuvidData --fonts fonts >"$neu/demo.txt"
if [ "$art" = schreiben ]; then
  cp "$neu/demo.txt" tests/tools/bildsummen_demo.txt
  echo "wrote tests/tools/bildsummen_demo.txt ($(wc -l <"$neu/demo.txt") pictures)"
else
  vergleichen tests/tools/bildsummen_demo.txt "$neu/demo.txt" || status=1
fi

if [ "$korpus" = yes ]; then
  [ -d "$quelle" ] || { echo "no corpus at $quelle"; exit 1; }
  : >"$neu/korpus.txt"
  for ordner in "$quelle"/*/; do
    name=$(basename "$ordner")
    ziel="$scratch/$name"
    rm -rf "$ziel"; mkdir -p "$ziel"
    # 1: part of an input was unreadable; what could be read is written.
    "$build/tools/import/orvendo-import" --quiet "$ordner" "$ziel/" >/dev/null 2>&1 || [ $? -eq 1 ]
    compgen -G "$ziel/*.htt" >/dev/null || continue
    "$summen" "$ziel" --fonts fonts | sed "s|^|$name/|" >>"$neu/korpus.txt"
  done
  if [ "$art" = schreiben ]; then
    cp "$neu/korpus.txt" "$scratch/summen.txt"
    echo "wrote $scratch/summen.txt ($(wc -l <"$neu/korpus.txt") pictures)"
  else
    vergleichen "$scratch/summen.txt" "$neu/korpus.txt" || status=1
  fi
fi
exit $status
