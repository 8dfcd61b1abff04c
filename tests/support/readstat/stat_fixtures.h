#pragma once

// Two small labelled files for the tests that read STATA and SPSS descriptions.

#include <string>

namespace vortest {

// people.dta, in that order:
//   sex     int16   "Sex"               set "sexlbl": 1 Male, 2 Female, -1 Refused
//   age     int8    "Age in years"      no set
//   city    int32   "Ciudad de origen"  set "place": 10 Asunción, 20 Encarnación
//   weight  float   "Weight"            set "nosuch", which the file does not hold
//   income  double  "Income"            no set
//   name    str20   "Name"              no set
//   note    strL    "Note"              no set
void writeLabelledDta(const std::string& path);

// people.sav, in that order:
//   score   F8.2    "Score"             set "scores": 1.5 One and a half, 2 Two, -1 Refused
//   code    F10.0   "Código"            set "codes": 1 Sí, 2.7 Dos, -1 No sabe
//   name    A20     "Name"              no set
//   plain   F8.0    "Plain"             no set
void writeLabelledSav(const std::string& path);

// The generated census's persons.csv (censusgen) as a STATA file with the same columns, labels and
// value labels; blanks become the not-applicable codes of EDUCATION (8), INCOME and FACTOR (-1), as
// the census's SPSS syntax recodes them. Throws std::runtime_error for a file it cannot read.
void writeCensusDta(const std::string& csv, const std::string& path);

}  // namespace vortest
