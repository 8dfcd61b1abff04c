/*
 * Supplies the dictionary tests with one common sample, the census document, read afresh on each
 * call, and turns lists of entities or variables into plain names that a test can compare and
 * print.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/messages.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/entity.h"
#include "vorengine/variable.h"

namespace vortest {

inline std::string censusPath() { return std::string(VOR_TEST_DATA_DIR) + "/dict/census.json"; }

inline std::shared_ptr<TVorDictionary> readCensus() {
  vor::init_error_table();
  _validation_context ctx;
  auto dictionary = vor::readDictionary(censusPath(), &ctx, true);
  // Both checks are needed, since a fault collected in the context can still leave a dictionary
  // behind.
  if (!ctx.valid() || !dictionary) throw std::runtime_error("census fixture does not read");
  return dictionary;
}

inline std::vector<std::string> entityNames(const std::vector<TVorEntity*>& entities) {
  std::vector<std::string> out;
  // A null keeps its place in the list.
  for (auto* e : entities) out.push_back(e != nullptr ? e->name() : "<null>");
  return out;
}

inline std::vector<std::string> variableNames(const std::vector<TVorVariable*>& variables) {
  std::vector<std::string> out;
  for (auto* v : variables) out.push_back(v != nullptr ? v->name() : "<null>");
  return out;
}

}  // namespace vortest
