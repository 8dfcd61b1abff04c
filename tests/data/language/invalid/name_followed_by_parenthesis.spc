// expect 2 errors, first at 2:19 '('
DEFINE P.X AS SQRTX(P.AGE)
