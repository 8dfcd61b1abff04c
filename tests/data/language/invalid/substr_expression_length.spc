// expect 1 error, first at 2:31 '+'
DEFINE P.S AS SUBSTR(P.NAME, 1 + 1)
