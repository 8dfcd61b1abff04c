// Frequency tables: automatic names, one output per listed operand, entity and group expansion,
// dimensions over one branch, weights found above the output's entity.
TABLE FREQ PERSON.SEX
FREQUENCY OF PERSON.AGE, HOUSEHOLD.ROOMS
TABLE T FREQ PERSON.SEX, PERSON.SCHOOL
TABLE W FREQ DEATH.*
TABLE D FREQ dwelling.*
TABLE X FREQ PROV.PROVNAME BY HOUSEHOLD.ROOMS BY PERSON.SEX
TABLE C FREQ PERSON.SEX TALLY SDCVAR
TABLE H FREQ HOUSEHOLD.WALLS TALLY PERSON
