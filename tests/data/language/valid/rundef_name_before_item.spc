// With a RUNDEF item after the name, the name belongs to the run.
RUNDEF R2 TITLE "t"
FREQUENCY OF PERSON.SEX
