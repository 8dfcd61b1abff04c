/*
 * Walks the dataset's cursor once and turns each record into a row of texts. The field handles are
 * fetched once and reread after every next(). Each call rewinds first, so it does not depend on
 * where an earlier reader left the cursor.
 */
#include "dataset_texts.h"

#include <memory>

#include <vorengine/dataset.h>

namespace vor::results {

std::vector<std::vector<std::string>> datasetTexts(TVorDataset& dataset, const std::string& absentNumber) {
  std::vector<std::shared_ptr<TVorDatasetField>> fields;
  for (std::size_t i = 0; i < dataset.fieldCount(); ++i) fields.push_back(dataset.field(static_cast<int>(i)));
  std::vector<std::vector<std::string>> rows;
  dataset.rewind();
  while (dataset.next()) {
    std::vector<std::string> row;
    for (const auto& field : fields) {
      if (!field->isNull())
        row.push_back(field->asString());
      else
        row.push_back(field->type() == VAR_TYPE_STRING ? std::string() : absentNumber);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace vor::results
