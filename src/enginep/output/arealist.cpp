/*
 * Keeps the columns of an area list and answers whether a name given to a sort belongs to one of
 * them.
 */
#include "output/arealist.h"

#include "vorengine/output.h"
#include "vorengine/utils.h"
#include "vorengine/variable.h"

// The single default column has neither variable nor table, which is how hasColumn recognises the
// area code.
TVorArealist::TVorArealist(TVorOutputInternal* owner) : columns_(1), owner_(owner) {}

TVorArealist::~TVorArealist() = default;

// Columns survive; only the row count restarts.
void TVorArealist::clear() { rowCount_ = 0; }

void TVorArealist::addColumn(const TArealistColumn& column) { columns_.push_back(column); }

bool TVorArealist::hasOutput(TVorOutput*) { return false; }

bool TVorArealist::hasColumn(const std::string& name) {
  for (const TArealistColumn& column : columns_) {
    if (column.variable != nullptr) {
      // vor::stricmp yields true on a match, unlike C functions of that name.
      if (vor::stricmp(column.variable->name(), name)) return true;
    } else if (column.table != nullptr) {
      TVorVariable* first = column.table->variables().at(0);
      if (vor::stricmp(first->name(), name) || vor::stricmp(first->fullName(), name) ||
          (!first->alias().empty() && vor::stricmp(first->alias(), name)))
        return true;
    } else if (vor::toLowerCopy(name) == "vorcode") {
      return true;
    }
  }
  return false;
}
