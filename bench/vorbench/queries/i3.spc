// The weighted median of a real variable by province.
TABLE i3 AS MEDIAN OF PERSON.INCOME BY PROVINCE.PROV WEIGHT HOUSEHOLD.AREA
