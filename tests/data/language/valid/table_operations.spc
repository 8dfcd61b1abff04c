// Table-operation expressions.
TABOP TOTAL(T1)
TABOP SUM(T1) / 2
TABOP 100 * T1
TABOP (T1 - T2) / T3
TABOP -T1 + -2 * ABS(T2 - 1.5)
TABOP -(T1) * 2 + T2 - T3
