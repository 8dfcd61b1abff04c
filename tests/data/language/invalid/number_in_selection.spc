// expect 1 error, first at 3:21 '1'
RUNDEF
SELECTION PROVINCE = 1
