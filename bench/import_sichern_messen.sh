#!/bin/bash
# How long the importer's run takes while another file's data is still unwritten:
# a flush of its own files waits for those alone, a flush of the whole file system
# for the other data too. Writes SCHMUTZ_MB megabytes (default 1600) to a file in
# the target's file system without flushing them, then times one import of the
# capture into a fresh folder there.
#
#     bash bench/import_sichern_messen.sh build/tools/import/orvendo-import CAPTURE.t42 /tmp/ziel [SCHMUTZ_MB]
set -eu
programm=$1 aufnahme=$2 ziel=$3 mb=${4:-1600}
rm -rf "$ziel" && mkdir -p "$ziel/seiten"
sync
dd if=/dev/zero of="$ziel/schmutz" bs=1M count="$mb" status=none   # left dirty in the page cache
start=$(date +%s%N)
"$programm" --quiet "$aufnahme" "$ziel/seiten" >/dev/null 2>&1
ende=$(date +%s%N)
echo "import with $mb MB of other data unwritten: $(( (ende - start) / 1000000 )) ms"
rm -rf "$ziel"
