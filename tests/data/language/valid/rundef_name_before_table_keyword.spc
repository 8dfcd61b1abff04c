// With TABLE before the method the name belongs to the run.
RUNDEF R1
TABLE FREQUENCY OF PERSON.SEX
