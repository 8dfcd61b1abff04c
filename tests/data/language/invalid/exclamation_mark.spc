// expect 1 error, first at 2:14 '!'
DEFINE P.X AS ! P.AGE
