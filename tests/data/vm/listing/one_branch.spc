// Household and person on one branch: the household drives the run, the person loop nests in it.
DEFINE PERSON.AGE2 AS PERSON.AGE * 2
TABLE T FREQ PERSON.SEX
