// TABLE after the file name is the output mode, unless a table command follows it.
FREQ PERSON.SEX OUTFILE "a.txt" TABLE TITLE "mode"
FREQ PERSON.SEX OUTFILE "b.txt" TABLE T2 AS FREQUENCY OF PERSON.AGE
