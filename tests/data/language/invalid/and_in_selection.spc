// expect 2 errors, first at 3:26 'AND'
RUNDEF
SELECTION PROVINCE = "01" AND DISTRICT = "02"
