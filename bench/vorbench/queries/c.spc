// (c) Age groups by province, through the area hierarchy.
DEFINE PERSON.AGEGROUP AS RECODE OF PERSON.AGE (0:14 -> 1) (15:64 -> 2) (65:99 -> 3)
TABLE c AS FREQUENCY OF PERSON.AGEGROUP BY PROVINCE.PROV
