#!/usr/bin/env bash
# install_check.sh BUILD_DIR CONFIG PAGER PAGER_TEXT LAUNCHER PROGRAM...
# installs the build into a folder of its own and checks what it lays down:
# each program and its manual page and nothing else beside them, the pager's
# text under share/, and the installed pager, started where that text is,
# listing it. LAUNCHER (may be empty) runs a cross build's pager.
set -euo pipefail
build=$1 config=$2 pager=$3 pager_text=$4 launcher=$5
shift 5
programs=("$@")
count=${#programs[@]}

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" ${config:+--config "$config"} >/dev/null

for name in "${programs[@]}"; do
  [ -x "$prefix/bin/$name" ] || { echo "bin/$name not installed" >&2; exit 1; }
  [ -f "$prefix/share/man/man1/$name.1" ] || { echo "man1/$name.1 not installed" >&2; exit 1; }
done
installed=$(find "$prefix/bin" -type f | wc -l)
pages=$(find "$prefix/share/man/man1" -type f -name '*.1' | wc -l)
[ "$installed" -eq "$count" ] && [ "$pages" -eq "$count" ] ||
  { echo "installed $installed programs and $pages manual pages, not $count each" >&2; exit 1; }

text=$(find "$prefix/share" -path '*/man' -prune -o -type f -name "$(basename "$pager_text")" -print)
[ -n "$text" ] && cmp -s "$text" "$pager_text" ||
  { echo "the pager's text is not installed under share/" >&2; exit 1; }
listed=$(cd "$(dirname "$text")" && $launcher "$prefix/bin/$pager" </dev/null)
[ "$listed" = "$(cat "$pager_text")" ] ||
  { echo "the installed $pager does not list its installed text" >&2; exit 1; }
echo "the install lays down $count programs, $count manual pages and the pager's text"
