// expect 1 error, first at 3:0 'RUNDEF'
FREQ P.SEX
RUNDEF R2
FREQ P.AGE
