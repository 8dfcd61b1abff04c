/*
 * Three descriptions of the same columns that must change together: censusData writes the
 * households as fixed-width lines, kCensusDcf gives the start and length of the items in those
 * lines, and censusDictionary returns JSON whose variables name the same items. The households
 * carry their values already at full width, apart from the names, which are padded on writing.
 */
#pragma once

// A small census in CSPro form for database-creation tests: a dictionary of two record types
// (households '1', persons '2') with id items, its data, and the JSON dictionary of the database to
// create. COUNTRY > PROVINCE > HOUSEHOLD > PERSON; one vacant household; blanks are not applicable.

#include <fmt/format.h>

#include <cstddef>
#include <string>
#include <vector>

namespace vortest {

struct CensusPerson {
  std::string number;
  std::string sex;
  std::string age;  // blank: not applicable
  std::string name;
};

// Texts go into the line as they are, so each must fill its column: 2 characters for province, 3
// for code, 2 for rooms, 6 for factor. A shorter one would shift what follows.
struct CensusHousehold {
  std::string province;
  std::string code;
  std::string rooms;   // blank: not applicable
  std::string factor;  // blank: not applicable
  std::vector<CensusPerson> persons;
};

inline std::vector<CensusHousehold> censusHouseholds() {
  // Code 001 occurs in both provinces, so a household is known only by province and code together.
  return {
      {"01", "001", " 3", "   1.5", {{"01", "1", " 34", "Ana"}, {"02", "2", "  7", "Luís"}}},
      {"01", "002", "  ", "   2.0", {}},
      {"02", "001", " 5", "      ", {{"01", "1", " 61", "Rosa"}, {"02", "2", "   ", "Ñandú"}, {"03", "1", " 18", "Tom"}}},
  };
}

// Pads to a width in characters (the source cuts by UTF-16 units; these names are all BMP).
inline std::string padded(const std::string& text, std::size_t width) {
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted: Luís has 5 bytes
  // but 4 characters and gets 6 spaces for a width of 10. Longer text is returned uncut.
  std::size_t characters = 0;
  for (unsigned char c : text) characters += (c & 0xC0) != 0x80 ? 1 : 0;
  return text + std::string(width > characters ? width - characters : 0, ' ');
}

inline std::string censusData(const std::vector<CensusHousehold>& households) {
  std::string data;
  for (const auto& h : households) {
    // The first household becomes "101001 3   1.5"; its persons follow directly, and a vacant one
    // leaves just this line.
    data += "1" + h.province + h.code + h.rooms + h.factor + "\n";
    for (const auto& p : h.persons) data += "2" + h.province + h.code + p.number + p.sex + p.age + padded(p.name, 10) + "\n";
  }
  return data;
}

// Starts count from 1. Past column 6 the record type decides the meaning: column 9 begins FACTOR
// in a household and SEX in a person.
inline const char* kCensusDcf = R"([Dictionary]
Name=CENSUS
RecordTypeStart=1
RecordTypeLen=1

[Level]
Name=HOUSING

[IdItems]

[Item]
Name=PROV
Start=2
Len=2

[Item]
Name=HH
Start=4
Len=3

[Record]
Name=HOUSEHOLD
RecordTypeValue='1'

[Item]
Name=ROOMS
Start=7
Len=2

[Item]
Name=FACTOR
Start=9
Len=6

[Record]
Name=PERSON
RecordTypeValue='2'

[Item]
Name=PERSNO
Start=7
Len=2

[Item]
Name=SEX
Start=9
Len=1

[Item]
Name=AGE
Start=10
Len=3

[Item]
Name=NAME
Start=13
Len=10
)";

inline std::string censusDictionary(const std::string& dcf, const std::string& lookup, const std::string& type = "CSPRO") {
  // Doubled braces are literal for fmt; the three single pairs take type, dcf and lookup in that
  // order. The paths are inserted unescaped, so they must hold no quotes or backslashes.
  return fmt::format(R"({{
  "general": {{"name": "census", "label": "Census", "author": "", "created": "20260101", "updated": "20260101"}},
  "metadata": {{"datasource": {{"type": "{}", "file": "{}"}},
                "lookup": [{{"name": "PROVNAME", "label": "Province names", "file": "{}", "separator": ";"}}]}},
  "root": {{
    "name": "COUNTRY", "label": "Country",
    "entities": [{{
      "name": "PROVINCE", "label": "Province", "selectable": true, "codeVar": "PROV", "labelVar": "PROVNAME",
      "variables": [
        {{"name": "PROV", "type": "string", "label": "Province code", "size": 2}},
        {{"name": "PROVNAME", "type": "string", "label": "Province", "size": 20, "metadata": {{"lookup": true}}}}
      ],
      "entities": [{{
        "name": "HOUSEHOLD", "label": "Household", "selectable": true, "codeVar": "HH",
        "variables": [
          {{"name": "HH", "type": "string", "label": "Household code", "size": 3}},
          {{"name": "ROOMS", "type": "integer", "label": "Rooms", "notapp": 99, "metadata": {{"record": "HOUSEHOLD"}}}},
          {{"name": "FACTOR", "type": "real", "label": "Factor", "notapp": -1, "metadata": {{"record": "HOUSEHOLD"}}}}
        ],
        "entities": [{{
          "name": "PERSON", "label": "Person", "selectable": true, "codeVar": "PERSNO",
          "variables": [
            {{"name": "PERSNO", "type": "string", "label": "Person number", "size": 2, "metadata": {{"record": "PERSON"}}}},
            {{"name": "SEX", "type": "integer", "label": "Sex", "notapp": 9, "metadata": {{"record": "PERSON"}}}},
            {{"name": "AGE", "type": "integer", "label": "Age", "notapp": 999, "metadata": {{"record": "PERSON"}}}},
            {{"name": "NAME", "type": "string", "label": "Name", "size": 10, "metadata": {{"record": "PERSON"}}}}
          ]
        }}]
      }}]
    }}]
  }}
}})",
                     type, dcf, lookup);
}

}  // namespace vortest
