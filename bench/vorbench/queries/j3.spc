// The Gini coefficient of income.
TABLE j3 AS GINI OF PERSON.INCOME
