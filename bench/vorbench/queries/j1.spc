// Quantile classes of age.
TABLE j1 AS QUANTILE OF PERSON.AGE
