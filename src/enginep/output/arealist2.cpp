#include "output/arealist2.h"

#include <algorithm>

TVorArealist2::TVorArealist2(TVorOutputInternal* owner) : TVorArealist(owner) {}

TVorArealist2::~TVorArealist2() = default;

void TVorArealist2::captureRow() { ++rowCount_; }

void TVorArealist2::buildDataset(std::shared_ptr<TVorRunDef>) {}

void TVorArealist2::addColumn(const TArealistColumn& column) { TVorArealist::addColumn(column); }

bool TVorArealist2::hasOutput(TVorOutput* table) {
  if (table == nullptr) return false;
  return std::any_of(columns_.begin(), columns_.end(), [table](const TArealistColumn& c) { return c.table == table; });
}

TVorArealist2* newArealist2(TVorOutputInternal* output) { return new TVorArealist2(output); }
