// One dimension at the household level.
TABLE f1 AS FREQUENCY OF HOUSEHOLD.TYPE
