// expect 1 error, first at 2:22 '{'
DEFINE P.X AS P.AGE + {
