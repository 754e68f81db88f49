#!/usr/bin/env bash
# The include check on a copy of the tree with faults planted: an include of a higher folder, an
# include of a folder that is no module, and a dependency on a folder declared later (a cycle).
# It must name each one on its own line, exit 1, and pass the untouched copy.
set -euo pipefail
check=$1
build=$2
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$scratch/tree" "$scratch/build"
cp "$build/module-deps.txt" "$scratch/build/"
while read -r folder _; do
  mkdir -p "$scratch/tree/$(dirname "$folder")"
  [ -e "$scratch/tree/$folder" ] || cp -r "$source_dir/$folder" "$scratch/tree/$folder"
done < "$build/module-deps.txt"
python3 "$check" "$scratch/build" --root "$scratch/tree" > "$scratch/clean.txt" ||
  fail "the untouched copy does not pass: $(cat "$scratch/clean.txt")"

echo '#include "menus/MainMenu.h"' >> "$scratch/tree/common/GlobalConstant.cpp"
printf '#include "engine/editor/Gizmos.h"\n' >> "$scratch/tree/vehicles/Nos.h"
sed -i 's/^vehicles game_vehicles public: /&game_levelplay /' "$scratch/build/module-deps.txt"

status=0
python3 "$check" "$scratch/build" --root "$scratch/tree" > "$scratch/out.txt" || status=$?
[ "$status" = 1 ] || fail "exit $status, not 1"
lines=$(grep -c '' "$scratch/out.txt")
[ "$lines" = 3 ] || fail "$lines lines instead of 3: $(cat "$scratch/out.txt")"
last=$(grep -c '' "$source_dir/common/GlobalConstant.cpp")
grep -qx "common/GlobalConstant.cpp:$((last + 1)): includes \"menus/MainMenu.h\", but common does not depend on menus" "$scratch/out.txt" ||
  fail "the wrong-way include is not named: $(cat "$scratch/out.txt")"
grep -q '^vehicles/Nos.h:[0-9]*: includes "engine/editor/Gizmos.h", which is in no module$' "$scratch/out.txt" ||
  fail "the include of a folder that is no module is not named: $(cat "$scratch/out.txt")"
grep -qx 'vehicles: depends on levelplay, which is declared after it (a folder may only use the folders before it)' "$scratch/out.txt" ||
  fail "the cycle is not named: $(cat "$scratch/out.txt")"
echo "the check names all three planted faults"
