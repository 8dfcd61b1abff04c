// A weighted frequency (weights of the household).
TABLE g1 AS FREQUENCY OF PERSON.SEX BY PERSON.EDUCATION WEIGHT HOUSEHOLD.AREA
