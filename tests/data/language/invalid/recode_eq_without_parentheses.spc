// expect 2 errors, first at 2:35 '='
DEFINE P.G AS RECODE OF P.AGE 0:14 = 1
