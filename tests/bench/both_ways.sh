#!/usr/bin/env bash
# Every query of the peer comparison runs with the machine's batch path on and off and gives the
# same cells, on a small benchmark census.
#   both_ways.sh <censusgen> <vorbench> <vorpaths> <scratch folder>
# Run from the source root: the selection file of a query is named from there.
set -euo pipefail
censusgen=$1 vorbench=$2 vorpaths=$3 work=$4
rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT
"$censusgen" --persons 30000 --seed 7 --shape bench --out "$work" >/dev/null
"$vorbench" create "$work/dictionary-csv.json" "$work/create-csv.json" >/dev/null
status=0
batched=0
for q in bench/vorbench/queries/*.spc; do
  row=$("$vorpaths" "$work/census_csv.vxdb" "$q" | grep '^{')
  case "$row" in
    *'"agree":true'*) ;;
    *) echo "$(basename "$q"): the two paths differ: $row" >&2; status=1 ;;
  esac
  case "$row" in *'"batched":0,'*) ;; *) batched=$((batched + 1)) ;; esac
done
# The comparison is only worth something while some queries take the batch path.
if [ "$batched" -eq 0 ]; then
  echo "no query ran on the batch path" >&2
  status=1
fi
exit "$status"
