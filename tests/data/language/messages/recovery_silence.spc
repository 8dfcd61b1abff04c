// One report, then silence while the parser recovers.
TABLE t FREQUENCY OF PERSON.SEX } ) } ,
TABLE u FREQUENCY OF PERSON.SEX }
