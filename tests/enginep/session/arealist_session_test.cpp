// An area list and a view run end to end through a session over a container database: their
// datasets and every field's metadata stay readable after post-processing has deleted the nested
// table, and until the session ends.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "collecting_listener.h"
#include "foundation/messages.h"
#include "scratch_dir.h"
#include "vbfx_fixture.h"
#include "vorengine/arealist_metadata.h"
#include "vorengine/dataset.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/output.h"
#include "vorengine/session.h"

namespace {

// Every row as "a|b|c", a null as "-".
std::vector<std::string> rows(TVorDataset* dataset) {
  std::vector<std::string> out;
  dataset->rewind();
  while (dataset->next()) {
    std::string row;
    for (size_t i = 0; i < dataset->fieldCount(); ++i) {
      auto field = dataset->field(static_cast<int>(i));
      const std::string text = field->isNull() ? "-"
                               : field->type() == VAR_TYPE_REAL ? fmt::format("{}", field->asReal())
                               : field->asString();
      row += (i ? "|" : "") + text;
    }
    out.push_back(row);
  }
  return out;
}

std::string names(TVorDataset* dataset) {
  std::string out;
  for (size_t i = 0; i < dataset->fieldCount(); ++i)
    out += (i ? "," : "") + dataset->field(static_cast<int>(i))->name();
  return out;
}

// Reads every key of every field's metadata; the variables they name are the dictionary's.
int readMetadata(TVorDataset* dataset) {
  int present = 0;
  for (size_t i = 0; i < dataset->fieldCount(); ++i) {
    auto metadata = dataset->field(static_cast<int>(i))->metadata();
    if (!metadata) continue;
    for (const char* key : {"arealist.variable", "arealist.category", vor::kArealistDecimalsKey, "arealist.output"}) {
      if (!metadata->hasValue(key)) continue;
      ++present;
      const auto value = metadata->value(key);
      if (const auto* pointer = std::get_if<void*>(&value)) {
        EXPECT_FALSE(static_cast<TVorVariable*>(*pointer)->name().empty());
      }
    }
  }
  return present;
}

TEST(ArealistSession, AnAreaListAndAViewOutliveTheirNestedTable) {
  vor::init_error_table();
  vor::init_msgs_table();
  ScratchDir scratch;
  vortest::CensusFixture fixture(scratch.path(), "Census", false);
  std::shared_ptr<TVorDictionary> dictionary = vor::readDictionary(fixture.writeDatabase(), nullptr, true);
  ASSERT_TRUE(dictionary);
  auto session = vor::makeDefaultSession(dictionary);
  vortest::CollectingListener listener;
  session->setErrorsListener(&listener);
  try {
    session->executeText(
        "TABLE W FREQUENCY OF PERSON.WORKER DECIMALS 1\n"
        "TABLE A AREALIST OF PROVINCE, PROVINCE.PNAME, PROVINCE.PAREA, W SORT PAREA\n"
        "TABLE V VIEW OF PERSON, PERSON.AGE, PERSON.NAME, PROVINCE.PROV\n",
        nullptr);
  } catch (...) {
    for (const auto& message : listener.messages) ADD_FAILURE() << message.brief();
    throw;
  }
  // The nested table was intermediate: only the list and the view remain.
  ASSERT_EQ(session->outputs().size(), 2u);
  TVorOutput* list = session->outputs()[0];
  TVorOutput* view = session->outputs()[1];
  ASSERT_EQ(list->name(), "A");
  ASSERT_EQ(view->name(), "V");

  TVorDataset* areas = list->dataset();
  EXPECT_EQ(names(areas), "vorcode,pname_0,parea_1,worker_2_0,worker_3_1,worker_4_$mv$,worker_5_$na$,worker_6_$tot$");
  // Sorted by area: the province without households first, its cells all null.
  EXPECT_EQ(rows(areas), (std::vector<std::string>{"13|Este|0|-|-|-|-|-", "12|Sur|50|1|1|-|-|2",
                                                  "11|Norte|100.5|2|1|-|-|3"}));
  EXPECT_EQ(areas->field("pname_0")->fieldType(), 1);
  EXPECT_EQ(areas->field("worker_3_1")->description(), "PERSON.WORKER");
  // Variables of both listed columns and the table's five, categories of the five, decimals of the five.
  EXPECT_EQ(readMetadata(areas), 2 + 5 + 5 + 5);

  // Bruno's age is not applicable, Jose's (200) and Eva's are missing; the province is the
  // containing record's.
  TVorDataset* records = view->dataset();
  EXPECT_EQ(names(records), "age_0,name_1,prov_2");
  EXPECT_EQ(rows(records), (std::vector<std::string>{"30|Ana|11", "-|Bruno|11", "-|Jos\xc3\xa9|11", "45|Luz|12",
                                                    "-|Eva|12"}));
  EXPECT_EQ(readMetadata(records), 3);
  session.reset();
}

}  // namespace
