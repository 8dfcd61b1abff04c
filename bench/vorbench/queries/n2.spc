// The median of an integer variable by a small category.
TABLE n2 AS MEDIAN OF PERSON.AGE BY PERSON.SEX
