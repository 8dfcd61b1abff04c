// expect 1 error, first at 2:28 ')'
DEFINE P.C AS CONCAT(P.FIRST)
