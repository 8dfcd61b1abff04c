// RUNDEF without name and without items, then a command.
RUNDEF
DEFINE PERSON.ADULT AS PERSON.AGE >= 18
