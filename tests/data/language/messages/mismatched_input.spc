// SE_0001 is number 3: a text where a STRING was required.
TABLE t FREQUENCY OF PERSON.SEX
  TITLE {Total}
