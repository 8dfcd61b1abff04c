// A selection file of a province and a municipality of another.
RUNDEF part SELECTION "selection.json"
TABLE muni FREQUENCY OF PROVINCE.PROV BY MUNICIPALITY.MUNI SAVE "muni.json"
