// A run with a universe, one frequency.
RUNDEF adults FILTER PERSON.AGE >= 18
TABLE o1 AS FREQUENCY OF PERSON.EDUCATION
