// A run selection reads through the selection and checks each selectable record.
RUNDEF r SELECTION PROV IN ("01", "02")
TABLE T FREQ PERSON.SEX
