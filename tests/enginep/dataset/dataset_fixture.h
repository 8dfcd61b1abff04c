#pragma once

// Datasets written the way producers write them, and helpers that read them back.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vorengine/dataset.h"
#include "vorengine/variant.h"

namespace dataset_test {

using Cell = std::optional<vor::vor_variant>;

struct Column {
  std::string name;
  eVarType type;
  std::vector<Cell> cells;
};

inline Cell i(std::int64_t v) { return vor::vor_variant(v); }
inline Cell r(double v) { return vor::vor_variant(v); }
inline Cell s(const char* v) { return vor::vor_variant(std::string(v)); }
inline const Cell null = std::nullopt;

// Sets each cell through the setter that matches its alternative, one appended row per cell index.
inline void appendRows(TVorDataset& ds, const std::vector<Column>& columns) {
  const size_t rows = columns.empty() ? 0 : columns.front().cells.size();
  for (size_t row = 0; row < rows; ++row) {
    ds.newRow();
    for (size_t c = 0; c < columns.size(); ++c) {
      const Cell& cell = columns[c].cells.at(row);
      if (!cell) continue;
      auto f = ds.field(static_cast<int>(c));
      switch (cell->index()) {
        case 0: f->setInteger(std::get<0>(*cell)); break;
        case 1: f->setReal(std::get<1>(*cell)); break;
        default: f->setString(std::get<2>(*cell)); break;
      }
    }
    ds.appendRow();
  }
}

// A built dataset with one field per column, in the producers' calling order.
inline std::shared_ptr<TVorDataset> makeDataset(const std::vector<Column>& columns) {
  auto ds = vor::createDatasetPtr();
  ds->open({});
  for (const auto& column : columns) ds->addField(ds->createField(column.name, "", "", column.type, 2));
  ds->prepare();
  appendRows(*ds, columns);
  ds->build();
  return ds;
}

// The texts of one field over every row, read through the cursor ("null" for null cells).
inline std::vector<std::string> readColumn(TVorDataset& ds, int column) {
  std::vector<std::string> texts;
  ds.rewind();
  while (ds.next()) texts.push_back(ds.field(column)->asString());
  return texts;
}

// Runs f and checks that it throws E with exactly this text.
template <typename E>
void expectThrowText(const std::function<void()>& f, const std::string& text) {
  try {
    f();
    ADD_FAILURE() << "expected an exception: " << text;
  } catch (const E& e) {
    EXPECT_EQ(std::string(e.what()), text);
  } catch (const std::exception& e) {
    ADD_FAILURE() << "unexpected exception type, text: " << e.what() << " (expected " << text << ")";
  }
}

}  // namespace dataset_test
