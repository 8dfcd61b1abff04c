// expect 2 errors, first at 2:0 'FILTER'
FILTER P.AGE > 1
FREQ P.AGE
