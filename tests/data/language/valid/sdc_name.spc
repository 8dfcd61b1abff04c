// A name after SDC is the option's variable, even where the next table could take it as its name.
FREQ PERSON.SEX SDC NAME FREQUENCY OF PERSON.AGE
