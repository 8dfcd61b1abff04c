// expect 1 error, first at 2:17 '{Total population}'
FREQ P.SEX TITLE {Total population}
