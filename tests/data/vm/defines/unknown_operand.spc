// An unknown operand variable ends the compile.
DEFINE PERSON.A AS PERSON.AGE
DEFINE HOUSEHOLD.S AS SUM OF NOSUCH
