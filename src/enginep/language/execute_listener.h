#pragma once

#include <vector>

#include "VortabExecuteParserBaseListener.h"
#include "language/execute_script.h"

class TVorExecParseInternal;

// Checks each item of a batch script against its program file and collects it.
class TVortabExecuteListener : public VortabExecuteParserBaseListener {
 public:
  explicit TVortabExecuteListener(TVorExecParseInternal* parser) : parser_(parser) {}
  void enterExecute_item(VortabExecuteParser::Execute_itemContext* ctx) override;
  const std::vector<TVorExecuteItem>& items() const { return items_; }

 private:
  TVorExecParseInternal* parser_;
  std::vector<TVorExecuteItem> items_;
};
