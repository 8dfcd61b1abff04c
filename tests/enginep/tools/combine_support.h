#pragma once
// Small databases for the append and merge tests: the storage's small census (CENSUS > PROVINCE >
// HOUSEHOLD > PERSON) with compound codes on every level below the root and the records given as
// a compact list, plus readers of a combined database's files.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "columnar/parquet/column_reader.h"
#include "storage/vxdb_container.h"
#include "tools/combine_columns.h"
#include "tools/parquet_probe.h"
#include "vorengine/entity_internal.h"
#include "vorengine/utils.h"
#include "tools_support.h"
#include "vorengine/tools.h"

namespace vortest {

// One household: its number (one character) and its persons' numbers (two characters).
struct SmallHousehold {
  std::string number;
  std::vector<std::string> persons;
};
struct SmallProvince {
  std::string code;  // two characters
  std::vector<SmallHousehold> households;
};
using SmallCensus = std::vector<SmallProvince>;

// The names a small database gives its household and member levels (a second database of a merge
// has its own entities below the pivot).
struct SmallNames {
  std::string household = "HOUSEHOLD";
  std::string member = "PERSON";
  std::string dwelling = "DWELLING";
};

// Fills the fixture with the census. Values follow from the codes, so that the same record has the
// same values in every database.
inline void fillSmallCensus(CensusFixture& fixture, const SmallCensus& census, const SmallNames& names = {}) {
  using V = vor::vor_variant;
  TVorDictionary& d = *fixture.dictionary;
  auto* household = dynamic_cast<TVorEntityInternal*>(d.findEntity("HOUSEHOLD"));
  auto* member = dynamic_cast<TVorEntityInternal*>(d.findEntity("PERSON"));
  d.findEntity("DWELLING")->setName(names.dwelling);
  household->setName(names.household);
  member->setName(names.member);
  const std::string h = vor::toLowerCopy(names.household);
  const std::string m = vor::toLowerCopy(names.member);
  household->sdcVariable()->setName(h + "@sdc");
  household->cmpcodeVariable()->setName(h + "@cmpcode");
  member->sdcVariable()->setName(m + "@sdc");
  fixtureSpecialVariable(d, d.findEntity("PROVINCE"), false);
  fixtureSpecialVariable(d, member, false);
  FixtureRecord root;
  std::vector<FixtureRecord> provinces;
  for (const auto& province : census) {
    FixtureRecord p;
    p.values = {{"PROV", V(province.code)},
                {"PNAME", V("P" + province.code)},
                {"PAREA", V(std::stod(province.code) * 1.5)},
                {"province@cmpcode", V(province.code)}};
    std::vector<FixtureRecord> households;
    for (const auto& house : province.households) {
      const std::string code = province.code + house.number;
      FixtureRecord r;
      r.values = {{"HHNO", V(house.number)},
                  {"ROOMS", V(std::int64_t(house.persons.size() + 1))},
                  {"OWNER", V(std::int64_t(house.number[0] % 2))},
                  {"WALLS", V("w" + code)},
                  {"FLOORS", V(std::int64_t(1))},
                  {h + "@sdc", V(0.5)},
                  {h + "@cmpcode", V(code)}};
      std::vector<FixtureRecord> members;
      for (const auto& number : house.persons) {
        FixtureRecord x;
        x.values = {{"PNUM", V(number)},
                    {"AGE", V(std::int64_t(std::stoi(number) * 10))},
                    {"INCOME", V(std::stod(number) * 100.25)},
                    {"NAME", V("n" + code + number)},
                    {"WORKER", V(std::int64_t(std::stoi(number) % 2))},
                    {m + "@sdc", V(0.25)},
                    {m + "@cmpcode", V(code + number)}};
        members.push_back(x);
      }
      r.children = {{names.member, members}};
      households.push_back(r);
    }
    p.children = {{names.household, households}};
    provinces.push_back(p);
  }
  root.children = {{"PROVINCE", provinces}};
  fixture.root = root;
}

// Runs `work` with standard output captured; answers what it printed (rethrowing its failure after
// the capture ended, with the output in `printed`).
template <typename Work>
std::string captureStdout(Work&& work, std::string* printed = nullptr) {
  testing::internal::CaptureStdout();
  try {
    work();
  } catch (...) {
    const std::string out = testing::internal::GetCapturedStdout();
    if (printed != nullptr) *printed = out;
    throw;
  }
  return testing::internal::GetCapturedStdout();
}

// The values of one column of an entity file, as text.
inline std::vector<std::string> columnText(const std::string& file, const std::string& column) {
  const vor::EntityFile entity(file);
  const int index = entity.find(column);
  if (index < 0) throw std::runtime_error("no column " + column + " in " + file);
  const vor::ColumnData data = entity.read(index);
  std::vector<std::string> out;
  std::visit(
      [&](const auto& values) {
        for (const auto& v : values) {
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
            out.push_back(v);
          } else if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::uint8_t>) {
            out.push_back(v ? "true" : "false");
          } else {
            out.push_back(fmt::format("{}", v));
          }
        }
      },
      data);
  return out;
}

// The column names of an entity file, in order.
inline std::vector<std::string> columnNames(const std::string& file) {
  const vor::EntityFile entity(file);
  std::vector<std::string> names;
  for (int i = 0; i < entity.columns(); ++i) names.push_back(entity.column(i)->name());
  return names;
}

// The text of a consistency report's "final.message".
inline std::string finalMessage(const std::shared_ptr<TVorDataset>& report) {
  const auto metadata = report->metadata();
  const auto found = metadata.find("final.message");
  return found == metadata.end() ? "(absent)" : vor::variant_to_string(found->second);
}

// Opens the combined database and checks it the way every result is checked: consistent, and
// each pointer column of each entity rising to its child's row count.
inline void expectSoundDatabase(const std::string& container) {
  SCOPED_TRACE(container);
  const auto report = vor::tools::databaseConsistency(container);
  EXPECT_EQ(finalMessage(report), "no inconsistencies found");
  const auto dictionary = vor::openVxdb(container, nullptr, true);
  dictionary->forEachEntity([&](TVorEntity* entity) {
    if (entity->isVirtual()) return;
    const std::string file = entity->fullFileName();
    const vor::EntityFile parent(file);
    EXPECT_EQ(parent.rows(), entity->recordCount(false)) << entity->name();
    for (TVorEntity* child : entity->children()) {
      if (child->isVirtual()) continue;
      const auto pointers = columnText(file, vor::toLowerCopy(child->name()) + "@ptr");
      std::int64_t last = 0;
      for (const auto& p : pointers) {
        EXPECT_GE(std::stoll(p), last) << entity->name() << " -> " << child->name();
        last = std::stoll(p);
      }
      EXPECT_EQ(last, vor::EntityFile(child->fullFileName()).rows()) << entity->name() << " -> " << child->name();
    }
  });
}

}  // namespace vortest
