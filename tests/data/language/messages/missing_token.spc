// A missing parenthesis is conjured before P.AGE and at the end.
DEFINE PERSON.X AS MISSING PERSON.AGE
