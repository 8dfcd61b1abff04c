// Descriptive statistics of age.
TABLE j2 AS STATS OF PERSON.AGE
