/*
 * Drives a dataset as a host program would: it is created through the library, given one boolean
 * field, filled with one row, rewound and read back, and a wrong-typed read must arrive as a
 * catchable engine exception.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "vorengine/arrow_dataset.h"
#include "vorengine/dataset.h"
#include "vorengine/exception.h"

namespace {

TEST(DatasetLibrary, AHostWritesReadsAndCatchesEngineErrors) {
  std::unique_ptr<TVorDataset, void (*)(TVorDataset*)> ds(vor::createDataset(), [](TVorDataset* d) { d->release(); });
  ASSERT_NE(dynamic_cast<TVorArrowDataset*>(ds.get()), nullptr);
  ds->open({});
  auto flag = ds->createField("flag", "Flag", "", VAR_TYPE_BOOLEAN, 2);
  ASSERT_NE(std::dynamic_pointer_cast<TVorArrowDatasetField>(flag), nullptr);
  ds->addField(flag);
  ds->prepare();
  // Stored as 3, read back as "true": the field keeps truth, not the number.
  flag->setInteger(3);
  ds->appendRow();
  ds->build();
  ds->rewind();
  ASSERT_TRUE(ds->next());
  EXPECT_EQ(flag->asString(), "true");
  try {
    ds->stringAt(0, 0);
    ADD_FAILURE() << "a boolean cell read as text";
  } catch (const vor::exception& e) {
    EXPECT_STREQ(e.what(), "Invalid column type.");
  }
  EXPECT_EQ(TVorDataset::DATASET_TOT_COL, "__tot__");
}

}  // namespace
