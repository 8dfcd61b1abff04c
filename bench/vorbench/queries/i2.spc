// The weighted median of an integer variable by province.
TABLE i2 AS MEDIAN OF PERSON.AGE BY PROVINCE.PROV WEIGHT HOUSEHOLD.AREA
