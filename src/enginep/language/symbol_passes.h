#pragma once

#include <set>
#include <string>

#include "language/spc_listener_base.h"
#include "language/spc_symbols.h"

// Names in RUNDEF filters: only the dictionary's, since no DEFINE is counted yet.
class VortabSpcListenerRundefSymbols : public VortabSpcListenerBase {
 public:
  explicit VortabSpcListenerRundefSymbols(TSpcSymbols& symbols)
      : VortabSpcListenerBase(symbols.dictionary(), symbols.parser()), symbols_(symbols) {}
  void enterRundef_clause(VortabSpcParser::Rundef_clauseContext* ctx) override;

 private:
  TSpcSymbols& symbols_;
};

// Each DEFINE is counted when entered, before its own expression is tested.
class VortabSpcListenerDefineSymbols : public VortabSpcListenerBase {
 public:
  explicit VortabSpcListenerDefineSymbols(TSpcSymbols& symbols)
      : VortabSpcListenerBase(symbols.dictionary(), symbols.parser()), symbols_(symbols) {}
  void enterDefine_item(VortabSpcParser::Define_itemContext* ctx) override;

 private:
  TSpcSymbols& symbols_;
};

// Tables run after every DEFINE is counted, wherever it stands.
class VortabSpcListenerTableSymbols : public VortabSpcListenerBase {
 public:
  explicit VortabSpcListenerTableSymbols(TSpcSymbols& symbols)
      : VortabSpcListenerBase(symbols.dictionary(), symbols.parser()), symbols_(symbols) {}
  void enterTable_item(VortabSpcParser::Table_itemContext* ctx) override;

 private:
  TSpcSymbols& symbols_;
  std::set<std::string, vor::CaseInsensitiveComparator> outputNames_;
};
