// expect 1 error, first at 2:0 'SELECTION'
SELECTION "s.json"
FREQ P.AGE
