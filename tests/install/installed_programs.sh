#!/usr/bin/env bash
# Installs the build tree into a scratch prefix and uses what landed there as a user would: the
# installed vxapp (with its plug-ins and catalogues found beside the installed engine) creates a
# census database from CSV data and prints its tables; the desktop entries validate and name icons
# that the prefix holds; every installed program finds its libraries through its RPATH.
# Arguments: BUILD_DIR CENSUSGEN.
set -euo pipefail
build=$1
censusgen=$2
prefix=$(mktemp -d "${TMPDIR:-/tmp}/vorx-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix/usr" --strip >/dev/null
root=$prefix/usr

for program in vxapp vxrest VorXProcess VorXAdmin; do
  [ -x "$root/bin/$program" ] || fail "bin/$program is not installed"
  if ldd "$root/bin/$program" | grep -q "not found"; then fail "bin/$program misses a library"; fi
  ldd "$root/bin/$program" | grep -q "$build" && fail "bin/$program still loads libraries of the build tree"
done
for plugin in csvfeed spssfeed; do
  [ -f "$root/lib/plugins/lib$plugin.so" ] || fail "the plug-in $plugin is not beside the engine"
done
[ -f "$root/lib/locale/es/LC_MESSAGES/vorengine.mo" ] || fail "the Spanish catalogue is not beside the engine"

for entry in vorxprocess vorxadmin; do
  desktop=$root/share/applications/$entry.desktop
  desktop-file-validate "$desktop" || fail "$entry.desktop does not validate"
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  for size in 16 32 48 256; do
    [ -f "$root/share/icons/hicolor/${size}x$size/apps/$icon.png" ] || fail "no ${size}px icon $icon"
  done
done

# The installed runner, from a folder of its own, with the data of the census generator; the CSV
# source goes through the plug-in, so a plug-in folder the engine did not find fails here.
work=$prefix/work
mkdir -p "$work"
"$censusgen" --persons 300 --seed 5 --out "$work" >/dev/null
cd "$work"
"$root/bin/vxapp" -l en create -s dictionary-csv.json -c create-csv.json >create.out 2>&1 ||
  { cat create.out; fail "the installed vxapp could not create the database"; }
database=$(ls "$work"/*.vxdb | head -n 1)
cat >tables.spc <<'SPC'
TABLE sex AS FREQUENCY OF PERSON.SEX TITLE "Persons by sex"
SPC
"$root/bin/vxapp" -l en process -d "$database" -p tables.spc >process.out 2>&1 ||
  { cat process.out; fail "the installed vxapp could not run a program"; }
grep -q "Persons by sex" process.out || { cat process.out; fail "the table is missing from the output"; }
grep -q "Total" process.out || { cat process.out; fail "the table has no total row"; }
echo "installed programs: ok"
