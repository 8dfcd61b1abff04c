// The expected set as the runtime renders it, with display names.
TABLE t FREQUENCY OF PERSON.SEX
SELECTION "x.json"
