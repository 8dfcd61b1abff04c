// expect 3 errors, first at 2:7 'AGE2'
DEFINE AGE2 AS P.AGE * 2
