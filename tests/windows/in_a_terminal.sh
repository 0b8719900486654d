#!/usr/bin/env bash
# in_a_terminal.sh COMMAND...  runs COMMAND in a pseudo-terminal of its own and
# ends with its status. wine gives a Windows program a console only when it is
# started from a terminal. What the command writes to standard error (the
# console test's report) is passed on; the terminal's screen is not.
set -u
report=$(mktemp)
trap 'rm -f "$report"' EXIT
command=$(printf '%q ' "$@")
script -qec "$command 2>$(printf '%q' "$report")" /dev/null </dev/null >/dev/null
status=$?
cat "$report" >&2
exit "$status"
