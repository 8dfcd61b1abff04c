// The median of an integer variable by province.
TABLE i1 AS MEDIAN OF PERSON.AGE BY PROVINCE.PROV
