// Pass messages without a token of their own land where the text ends.
TABLE t FREQUENCY OF AGE
TABLE T FREQUENCY OF PERSON.SEX
// the end
