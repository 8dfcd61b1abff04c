// expect 1 error, first at 2:11 '}'
FREQ P.SEX }
