// A virtual child is read in its parent's loop and has no loop of its own.
TABLE I AVERAGE OF INCOME BY HOUSEHOLD.ROOMS
