* The flat persons table of the synthetic census as an SPSS system file.
* Run with: pspp census.sps

SET LOCALE='UTF-8'.

GET DATA
  /TYPE=TXT
  /FILE='@OUT@/persons.csv'
  /ENCODING='UTF-8'
  /ARRANGEMENT=DELIMITED
  /DELCASE=LINE
  /FIRSTCASE=2
  /DELIMITERS=','
  /QUALIFIER='"'
  /VARIABLES=
    PROV A2
    MUNI A3
    HH A5
    ROOMS F2.0
    FACTOR F9.4
    PERSNO A2
    SEX F1.0
    AGE F3.0
    EDUCATION F1.0
    INCOME F10.2
    LITERATE F1.0
    NAME A72.

RECODE FACTOR (SYSMIS=-1).
RECODE EDUCATION (SYSMIS=8).
RECODE INCOME (SYSMIS=-1).

VARIABLE LABELS
  PROV 'Province code'
  /MUNI 'Municipality code'
  /HH 'Household number'
  /ROOMS 'Number of rooms'
  /FACTOR 'Expansion factor'
  /PERSNO 'Person number'
  /SEX 'Sex'
  /AGE 'Age in completed years'
  /EDUCATION 'Highest level of education'
  /INCOME 'Monthly income'
  /LITERATE 'Can read and write'
  /NAME 'Given name and surname'.

VALUE LABELS
  /SEX 1 'Male' 2 'Female'
  /EDUCATION 1 'None' 2 'Primary' 3 'Secondary' 4 'Tertiary' 8 'Not applicable' 9 'Unknown'
  /INCOME -1 'Not applicable' -2 'Refused'
  /LITERATE 0 'No' 1 'Yes'.

MISSING VALUES FACTOR (-1, -2)
  /EDUCATION (8, 9)
  /INCOME (-1, -2).

SAVE OUTFILE='@OUT@/persons.sav'.
