// Persons and deaths lie on two branches: the root drives the run and every entity between gets a loop.
TABLE P FREQ PERSON.SEX
TABLE D FREQ DEATH.CAUSE
