/*
 * Builds the table of items that fixes the columns of the data file and feeds the descriptions.
 * makeLayout places the identification items first, then starts the household and the member items
 * at the same column, since both kinds of line share that beginning. Items are created without a
 * position, so their start is valid only once place() has run over them. The order in each list
 * decides the columns, and the data writers pair values with items by that order.
 */
#include "layout.h"

namespace censusgen {
namespace {

Item code(std::string name, std::string label, int length) {
  return Item{std::move(name), std::move(label), ItemKind::Code, length};
}

Item integer(std::string name, std::string label, int length) {
  return Item{std::move(name), std::move(label), ItemKind::Integer, length};
}

// Places the items one after another from `start`; answers the position after the last.
int place(std::vector<Item>& items, int start) {
  // Items touch without gaps. For the identification, start 2 and widths 2, 3 and 5 give positions
  // 2, 4 and 7, and the answer is 12.
  for (auto& item : items) {
    item.start = start;
    start += item.length;
  }
  return start;
}

Record personRecord() {
  Record record{"PERSON", "Person", "2", {}, 0};
  Item sex = integer("SEX", "Sex", 1);
  sex.valueLabels = {{"1", "Male"}, {"2", "Female"}};
  Item education = integer("EDUCATION", "Highest level of education", 1);
  // 8 and 9 are both special codes and labelled values; dcfText compares the two to mark the
  // labelled line as special.
  education.notapp = 8;
  education.missing = 9;
  education.valueLabels = {{"1", "None"},           {"2", "Primary"}, {"3", "Secondary"},
                           {"4", "Tertiary"},       {"8", "Not applicable"}, {"9", "Unknown"}};
  // The ten characters include sign and decimal point, so 9999999.99 is the largest amount that
  // fits; fixedItem throws on a longer value.
  Item income{"INCOME", "Monthly income", ItemKind::Real, 10, 2};
  income.notapp = -1;
  income.missing = -2;
  income.valueLabels = {{"-1", "Not applicable"}, {"-2", "Refused"}};
  Item literate{"LITERATE", "Can read and write", ItemKind::Boolean, 1};
  literate.valueLabels = {{"0", "No"}, {"1", "Yes"}};
  record.items = {code("PERSNO", "Person number", kMemberWidth),
                  sex,
                  integer("AGE", "Age in completed years", 3),
                  education,
                  income,
                  literate,
                  Item{"NAME", "Given name and surname", ItemKind::Text, 24}};
  return record;
}

Record deathRecord() {
  Record record{"DEATH", "Death in the last year", "2", {}, 0};
  Item sex = integer("SEX", "Sex", 1);
  sex.valueLabels = {{"1", "Male"}, {"2", "Female"}};
  Item cause = integer("CAUSE", "Cause of death", 1);
  cause.missing = 9;
  cause.valueLabels = {{"1", "Circulatory"}, {"2", "Neoplasm"}, {"3", "Respiratory"}, {"4", "Infectious"},
                       {"5", "External"},    {"6", "Other"},    {"9", "Unknown"}};
  record.items = {code("DEATHNO", "Death number", kMemberWidth), sex, integer("AGE", "Age at death", 3), cause};
  return record;
}

}  // namespace

Layout makeLayout(Members members) {
  Layout layout;
  layout.members = members;
  layout.ids = {code("PROV", "Province code", kProvinceWidth), code("MUNI", "Municipality code", kMunicipalityWidth),
                code("HH", "Household number", kHouseholdWidth)};
  // Column 1 holds the record type.
  const int afterIds = place(layout.ids, 2);

  layout.household = Record{"HOUSEHOLD", "Household", "1", {}, 0};
  Item factor{"FACTOR", "Expansion factor", ItemKind::Real, 9, 4};
  factor.notapp = -1;
  factor.missing = -2;
  layout.household.items = {integer("ROOMS", "Number of rooms", 2), factor};
  // place() answers the column after the last item, hence the minus one: ROOMS at 12-13 and FACTOR
  // at 14-22 give 23, so the line length is 22.
  layout.household.length = place(layout.household.items, afterIds) - 1;

  layout.member = members == Members::Persons ? personRecord() : deathRecord();
  layout.member.length = place(layout.member.items, afterIds) - 1;
  return layout;
}

}  // namespace censusgen
