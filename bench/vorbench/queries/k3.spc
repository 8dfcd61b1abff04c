// A run on a selection file: one province and a municipality of another.
RUNDEF part SELECTION "bench/vorbench/queries/selection.json"
TABLE k3 AS FREQUENCY OF PERSON.EDUCATION BY PROVINCE.PROV
