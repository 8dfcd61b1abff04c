// A count of child records tabulated on the parent by the finest area.
DEFINE HOUSEHOLD.NP AS COUNT PERSON
TABLE o2 AS AVERAGE OF HOUSEHOLD.NP BY PROVINCE.PROV BY MUNICIPALITY.MUNI
