// A run name followed by a table without TABLE keyword and name is that table's name;
// the run stays unnamed.
RUNDEF SEXES
FREQUENCY OF PERSON.SEX
