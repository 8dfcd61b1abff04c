// AUTOWEIGHT takes the weight variable of the source entity or of its nearest ancestor.
RUNDEF r AUTOWEIGHT
DEFINE HOUSEHOLD.S AS SUM PERSON.AGE
DEFINE HOUSEHOLD.W AS SUM PERSON.AGE WEIGHT 2
