// expect 1 error, first at 3:0 'RUNDEF'
RUNDEF R1
RUNDEF R2
FREQ P.AGE
