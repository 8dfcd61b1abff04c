// Pitfall: without commas only the first variable belongs to the table; the second starts a
// DEFINE without keyword whose formula is the third.
FREQ P.AGE P.SEX P.INCOME
