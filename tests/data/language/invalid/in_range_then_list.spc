// expect 1 error, first at 2:27 ','
DEFINE P.X AS P.AGE IN (1:5, 7)
