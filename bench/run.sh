#!/usr/bin/env bash
# Runs every benchmark in this folder: each *.sh script other than this one with bash, each
# *.bench.js with node. A new benchmark only needs a file with one of those endings here.
# One failing benchmark does not stop the others; the exit status says whether any failed.
set -u
here=$(cd "$(dirname "$0")" && pwd)
cd "$here/.."

failed=()
for bench in "$here"/*.sh "$here"/*.bench.js; do
  [ -f "$bench" ] || continue
  [ "$bench" = "$here/run.sh" ] && continue
  name=$(basename "$bench")
  echo "=== $name"
  case "$name" in
    *.bench.js) node "$bench" ;;
    *) bash "$bench" ;;
  esac || failed+=("$name")
  echo
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Failed benchmarks: ${failed[*]}" >&2
  exit 1
fi
