#!/usr/bin/env bash
# Installs a build tree into a scratch prefix and uses what landed there as a user would, from a
# folder of its own: the installed vxapp (with its plug-ins and catalogues found beside the
# installed engine) creates census databases from the generator's CSV data and from its SPSS file
# and prints tables over each; the installed vxrest serves one of them and answers an execute;
# both desktop programs start offscreen, and open what their command line names (the workbench the
# CSV database, the administration tool a project); the desktop entries validate and name icons
# that the prefix holds; the documentation that Help shows is there; every installed program finds
# its libraries through its RPATH.
# Arguments: BUILD_DIR CENSUSGEN.
set -euo pipefail
build=$1
censusgen=$2
prefix=$(mktemp -d "${TMPDIR:-/tmp}/vorx-install.XXXXXX")
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$prefix"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# The container key and every setting the programs write stay in the scratch prefix (the key comes
# from VORTAB_CONTAINER_KEY when it is set, else a key file is made there).
export XDG_CONFIG_HOME=$prefix/config

cmake --install "$build" --prefix "$prefix/usr" --strip >"$prefix/install.out" 2>&1 ||
  { cat "$prefix/install.out"; fail "cmake --install ended with an error"; }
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
for doc in README.md vorxprocess-guide.md vorxadmin-guide.md; do
  [ -f "$root/share/doc/vortab/$doc" ] || fail "share/doc/vortab/$doc, which Help shows, is not installed"
done

for entry in vorxprocess vorxadmin; do
  desktop=$root/share/applications/$entry.desktop
  desktop-file-validate "$desktop" || fail "$entry.desktop does not validate"
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  for size in 16 32 48 256; do
    [ -f "$root/share/icons/hicolor/${size}x$size/apps/$icon.png" ] || fail "no ${size}px icon $icon"
  done
done

# The installed runner, from a folder of its own, with the data of the census generator; the CSV
# and SPSS sources go through the plug-ins, so a plug-in folder the engine did not find fails here.
work=$prefix/work
mkdir -p "$work"
"$censusgen" --persons 300 --seed 5 --out "$work" >/dev/null
cd "$work"
# The generator describes its SPSS system file in a syntax file; PSPP writes it.
pspp census.sps >pspp.out 2>&1 || { cat pspp.out; fail "PSPP could not write persons.sav"; }
cat >tables.spc <<'SPC'
TABLE sex AS FREQUENCY OF PERSON.SEX TITLE "Persons by sex"
SPC
for source in csv spss; do
  "$root/bin/vxapp" -l en create -s "dictionary-$source.json" -c "create-$source.json" >"create-$source.out" 2>&1 ||
    { cat "create-$source.out"; fail "the installed vxapp could not create the database from the $source source"; }
  database=$work/census_$source.vxdb
  [ -f "$database" ] || { cat "create-$source.out"; fail "the creation from the $source source wrote no $database"; }
  "$root/bin/vxapp" -l en process -d "$database" -p tables.spc >"process-$source.out" 2>&1 ||
    { cat "process-$source.out"; fail "the installed vxapp could not run a program over the $source database"; }
  grep -q "Persons by sex" "process-$source.out" || { cat "process-$source.out"; fail "the $source table is missing"; }
  grep -q "Total" "process-$source.out" || { cat "process-$source.out"; fail "the $source table has no total row"; }
done

# The installed server over the CSV database, on the loopback, on a port of its own: a port in use
# ends the server at once with status 1, and another is tried.
server=$work/server
mkdir -p "$server"
cat >"$server/application.yml" <<YML
server:
  autoscan: off
databases:
  - {alias: census, label: Census, path: $work/census_csv.vxdb}
YML
running=""
for attempt in 1 2 3 4 5; do
  port=$((20000 + RANDOM % 40000))
  (cd "$server" && exec "$root/bin/vxrest" --server.address 127.0.0.1 --server.port "$port" >console.out 2>&1) &
  pid=$!
  for _ in $(seq 1 300); do
    if grep -q "Vortab REST Server, running on" "$server/console.out" 2>/dev/null; then running=$pid; break; fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$running" ] && break
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
done
[ -n "$running" ] || { cat "$server/console.out"; fail "the installed vxrest did not start"; }
pids+=("$running")
answer=$(curl -sS -o "$server/answer.json" -w '%{http_code}' -H 'Content-Type: application/json' \
  --data '{"alias": "census", "spc": "TABLE sex AS FREQUENCY OF PERSON.SEX TITLE \"Persons by sex\""}' \
  "http://127.0.0.1:$port/v1/execute") || { cat "$server/console.out"; fail "the installed vxrest did not answer"; }
[ "$answer" = 200 ] || { cat "$server/answer.json" "$server/console.out"; fail "execute was answered $answer"; }
grep -q '"title": *"Persons by sex"' "$server/answer.json" || { cat "$server/answer.json"; fail "the answer lists no table"; }
kill -INT "$running"
wait "$running" || fail "vxrest did not end cleanly on an interrupt"
pids=()

# Both desktop programs, offscreen, in a home of their own and from another folder. On a first
# start each asks for the interface language and keeps running until stopped.
for program in VorXProcess VorXAdmin; do
  home=$work/home-$program
  mkdir -p "$home"
  (cd "$work" && HOME=$home XDG_CONFIG_HOME=$home/.config QT_QPA_PLATFORM=offscreen \
     exec "$root/bin/$program" >"$program.out" 2>&1) &
  pid=$!
  pids+=("$pid")
  sleep 5
  kill -0 "$pid" 2>/dev/null || { cat "$program.out"; fail "the installed $program ended at its start"; }
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pids=()
done

# Past the first start (its language chosen), each opens what it is given on its command line and
# quits once it is open: the workbench the CSV database, the administration tool a creation project.
# A file that does not open ends the program with status 1; one that hangs on a question, here.
opened() {
  local program=$1 file=$2 home=$work/open-$1
  mkdir -p "$home/.config/Ostrel/VortabX"
  printf '%s\n' '<?xml version="1.0" encoding="UTF-8"?>' \
    '<vorxAllModules_VCF><Preferences><ftu>false</ftu></Preferences></vorxAllModules_VCF>' \
    >"$home/.config/Ostrel/VortabX/VorProcess.xml"
  printf '%s\n' '{"vorSystem": {"ftu": false, "language": "Admin_en"}}' >"$home/.config/Ostrel/VortabX/VorAdmin.json"
  # The databases' container key, where the programs look for it in that home.
  [ -d "$XDG_CONFIG_HOME/vortab" ] && cp -r "$XDG_CONFIG_HOME/vortab" "$home/.config/"
  (cd "$work" && HOME=$home XDG_CONFIG_HOME=$home/.config QT_QPA_PLATFORM=offscreen \
     timeout 120 "$root/bin/$program" --quit-after-start "$file" >"open-$program.out" 2>&1) ||
    { cat "open-$program.out"; fail "the installed $program did not open $file"; }
}
opened VorXProcess "$work/census_csv.vxdb"
# The generator's engine dictionary becomes a project with the member that marks one.
sed '0,/{/s//{"type": "scheme", /' "$work/dictionary-csv.json" >"$work/project-csv.json"
opened VorXAdmin "$work/project-csv.json"
echo "installed programs: ok"
