// expect 1 error, first at 2:35 '3'
DEFINE P.G AS RECODE OF P.AGE 1, 2 3 -> 1
