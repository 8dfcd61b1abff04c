// (e) Persons per household, then the frequency of household size.
DEFINE HOUSEHOLD.NPERS AS COUNT PERSON
TABLE e AS FREQUENCY OF HOUSEHOLD.NPERS
