#pragma once

// The answers of a finished session as JSON, for the peer comparison: per output its cells as
// [key.., value] (totals left out), or, for a list (statistics, area lists), one
// [first column, column name, value] per non-empty numeric field of each row.

#include <nlohmann/json.hpp>
#include <string>

#include "vorengine/dataset.h"
#include "vorengine/output.h"
#include "vorengine/session.h"
#include "vorengine/variant.h"

inline nlohmann::ordered_json listRows(TVorDataset& dataset) {
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  const int fields = static_cast<int>(dataset.fieldCount());
  dataset.rewind();
  while (dataset.next()) {
    const std::string key = dataset.field(0)->asString();
    for (int f = 1; f < fields; ++f) {
      auto field = dataset.field(f);
      if (field->isNull() || field->type() == VAR_TYPE_STRING) continue;
      rows.push_back({key, field->name(), field->asReal()});
    }
  }
  return rows;
}

inline nlohmann::ordered_json cellsOf(TVorSession& session) {
  nlohmann::ordered_json cells = nlohmann::ordered_json::object();
  for (auto* output : session.outputs()) {
    const auto method = output->method();
    if (method == TABLE_METHOD_GINI || method == TABLE_METHOD_QUANTILE || method == TABLE_METHOD_STATS) {
      cells[output->name()] = listRows(*output->dataset());
      continue;
    }
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    output->forEachCell([&rows](const TVorCellKey& key, double value, bool total) {
      if (total) return;
      nlohmann::ordered_json row = nlohmann::ordered_json::array();
      for (const auto& part : key) row.push_back(vor::variant_to_string(part));
      row.push_back(value);
      rows.push_back(std::move(row));
    });
    if (rows.empty() && output->dataset() != nullptr) rows = listRows(*output->dataset());
    cells[output->name()] = std::move(rows);
  }
  return cells;
}
