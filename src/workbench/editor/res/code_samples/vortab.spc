// A short program: persons grouped by age, with labels for each group.
/* The groups are recoded from the age in years,
   then tabulated by sex. */
DEFINE PERSON.AGEGROUP AS RECODE OF PERSON.AGE (0:14 -> 1) (15:64 -> 2) (65:HIGHEST -> 3)
  VALUELABELS 1 "Children" 2 "Working age" 3 "Elderly" VARLABEL "Age group"
TABLE ages AS FREQUENCY OF PERSON.AGEGROUP BY PERSON.SEX TITLE "Persons by age group and sex"
