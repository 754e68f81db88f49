#!/usr/bin/env bash
# The statics check on a small tree: a header whose static registers its reset passes, one whose
# static does not is named on one line with exit 1; engine headers are outside the rule.
set -euo pipefail
check=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$scratch/levelplay" "$scratch/engine/core"
cat > "$scratch/levelplay/Kept.h" <<'H'
class Kept {
 public:
  static inline Kept* instance = nullptr;
  static inline const bool staticsReset_ = engine::StaticResets::Add([] { instance = nullptr; });
  static constexpr int kLimit = 3;
  static void ResetForTests();
};
H
cat > "$scratch/engine/core/Clock.h" <<'H'
struct Clock {
  static inline double now = 0.0;
};
H
python3 "$check" --root "$scratch" > "$scratch/clean.txt" ||
  fail "a registered static is reported: $(cat "$scratch/clean.txt")"

cat > "$scratch/levelplay/Leaky.h" <<'H'
#include <functional>
struct Leaky {
  static int Count();
  static inline std::function<void(int)> onLap;
};
H
status=0
python3 "$check" --root "$scratch" > "$scratch/out.txt" || status=$?
[ "$status" = 1 ] || fail "exit $status, not 1"
[ "$(cat "$scratch/out.txt")" = 'levelplay/Leaky.h:4: static "onLap" registers no reset (engine::StaticResets), so it would leak between tests' ] ||
  fail "unexpected report: $(cat "$scratch/out.txt")"
echo "the check names the static that registers no reset"
