// expect 2 errors, first at 2:15 '+'
TABOP TOTAL(T1 + T2)
