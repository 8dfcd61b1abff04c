// Columns count characters: the accented letter is one.
TABLE t FREQUENCY OF PERSON.SEX TITLE "Año" FILTER Q1 > 0 }
	TABLE u FREQUENCY OF PERSON.SEX FILTER Q2 }
