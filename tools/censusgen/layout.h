#pragma once

// What the census holds: its entities, the items of each record and where they lie in a line of
// the fixed-width data. Every output (data, dictionaries, syntax) is written from this one table.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace censusgen {

enum class ItemKind { Code, Integer, Real, Boolean, Text };

struct Item {
  std::string name;
  std::string label;
  ItemKind kind = ItemKind::Integer;
  // Characters (UTF-16 code units) in the fixed-width data.
  int length = 1;
  int decimals = 0;
  std::optional<double> notapp;
  std::optional<double> missing;
  // Value and label, the value as written in the data.
  std::vector<std::pair<std::string, std::string>> valueLabels;
  // 1-based position in a data line; set by the layout.
  int start = 0;
};

// One kind of line of the data file and the entity it makes.
struct Record {
  std::string name;       // record and entity name
  std::string label;
  std::string typeValue;  // the record-type character
  std::vector<Item> items;
  int length = 0;         // line length, record type and identification included
};

enum class Members { Persons, Deaths };

struct Layout {
  Members members = Members::Persons;
  std::vector<Item> ids;  // PROV, MUNI, HH: on every line after the record type
  Record household;
  Record member;          // PERSON or DEATH

  // The file stem of the member outputs: "persons" or "deaths".
  std::string memberStem() const { return members == Members::Persons ? "persons" : "deaths"; }
};

Layout makeLayout(Members members);

// Code widths, the same in every format.
constexpr int kProvinceWidth = 2;
constexpr int kMunicipalityWidth = 3;
constexpr int kHouseholdWidth = 5;
constexpr int kMemberWidth = 2;

}  // namespace censusgen
