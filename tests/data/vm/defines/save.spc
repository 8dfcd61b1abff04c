// SAVE alone keeps the values in memory; a file name becomes the writer's file; database files
// and a second SAVE are refused.
DEFINE PERSON.M AS PERSON.AGE SAVE
DEFINE PERSON.F AS PERSON.AGE SAVE "ages.col" OVERWRITE
DEFINE PERSON.Q AS PERSON.AGE SAVE "quo\"ted.col"
DEFINE PERSON.C AS PERSON.AGE SAVE "census.vxdb"
DEFINE PERSON.E AS PERSON.AGE SAVE "census001.VBFX"
DEFINE PERSON.T AS PERSON.AGE SAVE "a.col" SAVE "b.col"
