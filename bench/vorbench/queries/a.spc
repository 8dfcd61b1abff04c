// (a) The frequency of age.
TABLE a AS FREQUENCY OF PERSON.AGE
