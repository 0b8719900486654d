#!/usr/bin/env bash
# manual_page.sh PAGE  renders a program's manual page as man does (UTF-8
# through preconv), for a UTF-8 terminal and for print, and fails on any
# warning. The page must be the only one in its program's folder, since the
# install takes that one alone. Ends with 77 where groff is missing.
set -u
page=$1
if ! command -v groff >/dev/null || ! command -v preconv >/dev/null; then
  echo "groff or preconv is missing: $page not checked (Debian: apt-get install groff-base)"
  exit 77
fi
[ -f "$page" ] || { echo "$page is missing" >&2; exit 1; }
shopt -s nullglob
pages=("$(dirname "$page")"/*.1)
[ ${#pages[@]} -eq 1 ] ||
  { echo "$(dirname "$page") holds ${#pages[@]} manual pages; only $(basename "$page") is installed" >&2; exit 1; }
for device in utf8 ps; do
  warnings=$(groff -k -K utf-8 -T"$device" -ww -z -man "$page" 2>&1)
  if [ -n "$warnings" ]; then
    echo "$warnings" >&2
    echo "$page renders with warnings (-T$device)" >&2
    exit 1
  fi
done
