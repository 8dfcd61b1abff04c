// Two dimensions across levels: a person variable by a household one.
TABLE f2 AS FREQUENCY OF PERSON.SEX BY HOUSEHOLD.URBAN
