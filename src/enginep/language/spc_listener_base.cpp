/*
 * Looks up an entity for a tree pass, treating an absent dictionary like an unknown name.
 */
#include "language/spc_listener_base.h"

#include "vm/spc_parse_internal.h"
#include "vorengine/dictionary.h"

namespace {
constexpr int kEntityNotFound = 10;  // SE_0101
}  // namespace

TVorEntity* VortabSpcListenerBase::findEntityOrReport(const std::string& name, antlr4::tree::TerminalNode* node,
                                                      bool& failed) {
  TVorEntity* entity = dictionary_ != nullptr ? dictionary_->findEntity(name) : nullptr;
  if (entity == nullptr) {
    parser_->reportError(kEntityNotFound, node != nullptr ? node->getSymbol() : nullptr, name);
    // Only ever raised here, so a caller can collect several lookups in one flag.
    failed = true;
  }
  return entity;
}
