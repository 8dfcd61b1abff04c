// An area list by municipality: persons by sex and their average income by sex.
TABLE m1_sex AS FREQUENCY OF PERSON.SEX
TABLE m1_inc AS AVERAGE OF PERSON.INCOME BY PERSON.SEX
TABLE m1 AS AREALIST OF MUNICIPALITY, MUNICIPALITY.MUNI, m1_sex, m1_inc
