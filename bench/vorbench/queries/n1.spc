// A count of child records tabulated by a variable of the parent.
DEFINE HOUSEHOLD.NP AS COUNT PERSON
TABLE n1 AS FREQUENCY OF HOUSEHOLD.NP BY HOUSEHOLD.TYPE
