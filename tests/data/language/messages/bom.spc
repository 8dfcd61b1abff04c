// A byte-order mark is no error.
TABLE t FREQUENCY OF PERSON.SEX
