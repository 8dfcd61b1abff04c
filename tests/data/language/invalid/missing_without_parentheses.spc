// expect 2 errors, first at 2:22 'P.AGE'
DEFINE P.X AS MISSING P.AGE
