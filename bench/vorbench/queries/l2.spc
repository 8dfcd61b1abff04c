// A sum of the persons' incomes per household, averaged by a household variable.
DEFINE HOUSEHOLD.HHINC AS SUM OF PERSON.INCOME
TABLE l2 AS AVERAGE OF HOUSEHOLD.HHINC BY HOUSEHOLD.URBAN
