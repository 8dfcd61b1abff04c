#!/usr/bin/env bash
# iconmaker as the build runs it: pictures from the icon theme and drawn symbols land under their
# resource names, and a list that carries a caption, or names a picture without a source, fails
# the build instead of making a lettered tile or a placeholder.
# Arguments: ICONMAKER THEMEDIR.
set -euo pipefail
iconmaker=$1
theme=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/iconmaker.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$work"

cat >map.txt <<'MAP'
# comment
48px-Save.png     actions/document-save
flag.png          draw:flag-fr
app.png           draw:program-workbench
MAP
printf '48px-Save.png 48\nflag.png 16\n32x32/apps/app.png 32\nstrip.png 12x3 bands 255,0,0 0,0,255\n' >list.txt
mkdir out
"$iconmaker" list.txt map.txt "$theme" out out.qrc res/icons 2>err.txt || { cat err.txt; fail "a good list was refused"; }
for picture in 48px-Save.png flag.png 32x32/apps/app.png strip.png; do
  [ "$(head -c 4 "out/$picture" | od -An -tx1 | tr -d ' ')" = "89504e47" ] || fail "$picture is no PNG"
done
grep -q 'alias="res/icons/48px-Save.png">48px-Save.png<' out.qrc || fail "the resource list misses a picture"

expect_refusal() {
  local what=$1 message=$2
  if "$iconmaker" bad.txt map.txt "$theme" out - res 2>err.txt; then fail "$what was accepted"; fi
  grep -q "$message" err.txt || { cat err.txt; fail "$what: no message \"$message\""; }
}
printf '48px-Save.png 48 Sv\n' >bad.txt
expect_refusal "a caption" "expected NAME SIZE"
printf '48px-Unmapped.png 48\n' >bad.txt
expect_refusal "a picture without a source" "48px-Unmapped.png has no source in the mapping"
printf '48px-Save.png 48\n' >bad.txt
printf '48px-Save.png actions/no-such-icon\n' >map.txt
expect_refusal "an icon the theme lacks" "has no icon actions/no-such-icon"
echo "iconmaker: ok"
