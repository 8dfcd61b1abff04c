// Selection expressions: a chain of three comparisons joined by OR nests to the left.
RUNDEF
SELECTION PROVINCE = "01" OR PROVINCE == "02" OR DISTRICT IN ("0101", "0102")
SELECTION DISTRICT IN ("0301")
