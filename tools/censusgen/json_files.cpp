// The JSON dictionary and the creation configuration of each source kind. The three dictionaries
// describe the same database; they differ only in the data source and in how variables bind to it.
#include <nlohmann/json.hpp>

#include "descriptions.h"

namespace censusgen {
namespace {

using Json = nlohmann::ordered_json;

// Spss falls under default here and in kindName, so a new SourceKind would pass for SPSS in both
// until it gets a case of its own.
std::string sourceType(SourceKind kind) {
  switch (kind) {
    case SourceKind::Cspro: return "CSPRO";
    case SourceKind::Csv: return "CSV";
    default: return "SPSS";
  }
}

// Codes count as strings so that leading zeros survive: province "01" must not turn into 1.
const char* typeName(ItemKind kind) {
  switch (kind) {
    case ItemKind::Code:
    case ItemKind::Text: return "string";
    case ItemKind::Real: return "real";
    case ItemKind::Boolean: return "boolean";
    default: return "integer";
  }
}

// Gives a label's value a JSON type that suits its variable: SEX's "1" becomes the number 1,
// INCOME's "-1" the real -1.0, and a Boolean's "0" and "1" become numbers, not false and true.
// Label values of numeric items must parse as numbers, or std::stod and std::stoll throw.
Json labelValue(const Item& item, const std::string& value) {
  if (item.kind == ItemKind::Code || item.kind == ItemKind::Text) return value;
  if (item.kind == ItemKind::Real) return std::stod(value);
  return std::stoll(value);
}

// `record` is the CSPro record the item lies in; empty for the identification items, which the
// source cuts from every line.
Json variable(const Item& item, SourceKind kind, const std::string& record) {
  Json v;
  v["name"] = item.name;
  v["type"] = typeName(item.kind);
  v["label"] = item.label;
  if (item.kind == ItemKind::Code || item.kind == ItemKind::Text) v["size"] = item.length;
  if (item.notapp) v["notapp"] = *item.notapp;
  if (item.missing) v["missing"] = *item.missing;
  Json metadata = Json::object();
  if (kind == SourceKind::Cspro && !record.empty()) metadata["record"] = record;
  // The item's name is the binding for each source kind. dcfText writes the same name into the
  // CSPro dictionary and csvHeader into the CSV header, so a rename in the layout reaches these
  // files together.
  metadata["field"] = item.name;
  v["metadata"] = metadata;
  if (!item.valueLabels.empty()) {
    Json labels = Json::array();
    for (const auto& [value, label] : item.valueLabels) {
      labels.push_back({{"value", labelValue(item, value)}, {"label", label}});
    }
    v["valueLabels"] = labels;
  }
  return v;
}

// An area's name: a lookup variable keyed by the area's compound code.
Json lookupVariable(const std::string& name, const std::string& label) {
  // The name must match an entry of the lookup list in dictionaryJson, which gives the file, and
  // the labelVar of the entity that owns the variable.
  return {{"name", name}, {"type", "string"}, {"label", label}, {"size", 60},
          {"metadata", {{"lookup", true}, {"field", name}}}};
}

// Leaves out the variables and child entities; areas() adds them, and codeVar has to name one of
// those variables.
Json entity(const std::string& name, const std::string& label, const std::string& codeVar) {
  return {{"name", name}, {"label", label}, {"selectable", true}, {"codeVar", codeVar}};
}

// Builds the tree from the inside out: member, household, municipality, province. Json::array
// copies the entity it is given, so each one needs its variables and children before it goes into
// its parent; a later change to it would not reach the tree.
Json areas(const Layout& layout, SourceKind kind) {
  const std::string householdRecord = kind == SourceKind::Cspro ? layout.household.name : "";
  const std::string memberRecord = kind == SourceKind::Cspro ? layout.member.name : "";

  // The member's first item serves as its code, PERSNO or DEATHNO, so the layout must keep that
  // item in front.
  Json member = entity(layout.member.name, layout.member.label, layout.member.items.front().name);
  member["variables"] = Json::array();
  for (const auto& item : layout.member.items) member["variables"].push_back(variable(item, kind, memberRecord));

  Json household = entity(layout.household.name, layout.household.label, layout.ids[2].name);
  household["variables"] = Json::array({variable(layout.ids[2], kind, "")});
  for (const auto& item : layout.household.items) {
    household["variables"].push_back(variable(item, kind, householdRecord));
  }
  household["entities"] = Json::array({member});

  Json municipality = entity("MUNICIPALITY", "Municipality", layout.ids[1].name);
  municipality["labelVar"] = "MUNINAME";
  municipality["variables"] =
      Json::array({variable(layout.ids[1], kind, ""), lookupVariable("MUNINAME", "Municipality name")});
  municipality["entities"] = Json::array({household});

  Json province = entity("PROVINCE", "Province", layout.ids[0].name);
  province["labelVar"] = "PROVNAME";
  province["variables"] = Json::array({variable(layout.ids[0], kind, ""), lookupVariable("PROVNAME", "Province name")});
  province["entities"] = Json::array({municipality});
  return Json::array({province});
}

std::string pathText(const std::filesystem::path& path) { return path.string(); }

}  // namespace

std::string kindName(SourceKind kind) {
  switch (kind) {
    case SourceKind::Cspro: return "cspro";
    case SourceKind::Csv: return "csv";
    default: return "spss";
  }
}

std::string dictionaryJson(const Layout& layout, SourceKind kind, const std::filesystem::path& folder) {
  const std::string stem = layout.memberStem();
  Json datasource;
  datasource["type"] = sourceType(kind);
  // For CSPro the dictionary points at census.dcf, which describes the data; census.dat itself is
  // named in configurationJson. The other two kinds name the same data file in both places.
  switch (kind) {
    case SourceKind::Cspro: datasource["file"] = pathText(folder / "census.dcf"); break;
    case SourceKind::Csv:
      datasource["file"] = pathText(folder / (stem + ".csv"));
      datasource["metadata"] = {{"header", true}, {"separator", ","}};
      break;
    case SourceKind::Spss: datasource["file"] = pathText(folder / (stem + ".sav")); break;
  }
  Json document;
  document["general"] = {{"name", "census"}, {"label", "Synthetic census"}, {"author", "censusgen"}};
  // The lookup files hold lines of compound code, semicolon and name, as lookupLine writes them,
  // with no header line.
  document["metadata"] = {
      {"datasource", datasource},
      {"lookup", Json::array({{{"name", "PROVNAME"}, {"label", "Province names"},
                               {"file", pathText(folder / "provinces.txt")}, {"separator", ";"}},
                              {{"name", "MUNINAME"}, {"label", "Municipality names"},
                               {"file", pathText(folder / "municipalities.txt")}, {"separator", ";"}}})}};
  document["root"] = {{"name", "COUNTRY"}, {"label", "Country"}, {"entities", areas(layout, kind)}};
  return document.dump(2) + "\n";
}

std::string configurationJson(const Layout& layout, SourceKind kind, const std::filesystem::path& folder) {
  const std::string stem = layout.memberStem();
  std::filesystem::path source;
  switch (kind) {
    case SourceKind::Cspro: source = folder / "census.dat"; break;
    case SourceKind::Csv: source = folder / (stem + ".csv"); break;
    case SourceKind::Spss: source = folder / (stem + ".sav"); break;
  }
  // Every entity is listed; codes below the root get compound codes, households and members
  // their disclosure-control variable.
  Json entities = Json::array();
  // The root has no codeVar in the dictionary. Its entry is also the one without createCompound
  // and with checkSequence off.
  entities.push_back({{"name", "COUNTRY"}, {"allVariables", true}, {"checkSequence", false}});
  for (const std::string name : {"PROVINCE", "MUNICIPALITY"}) {
    entities.push_back({{"name", name}, {"allVariables", true}, {"createCompound", true}, {"checkSequence", true}});
  }
  // The member's name depends on the layout, PERSON or DEATH, so these two names are taken from
  // it, while the area names above are literals that must match those in areas().
  for (const std::string& name : {layout.household.name, layout.member.name}) {
    entities.push_back({{"name", name}, {"allVariables", true}, {"createCompound", true}, {"createSDC", true},
                        {"checkSequence", true}});
  }
  Json document;
  document["type"] = "config";
  // The kind's suffix keeps the three databases apart in their shared folder: census_cspro,
  // census_csv and census_spss.
  document["database"] = {
      {"name", "census_" + kindName(kind)}, {"folder", pathText(folder)}, {"sourceFile", pathText(source)}};
  document["options"] = {{"createNotAppMissingInRange", false}, {"createNoRanges", false}};
  document["entities"] = entities;
  return document.dump(2) + "\n";
}

}  // namespace censusgen
