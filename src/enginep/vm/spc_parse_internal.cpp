#include "vm/spc_parse_internal.h"

#include <fmt/format.h>

#include "vorengine/dictionary.h"
#include "vorengine/entity.h"
#include "vorengine/entity_internal.h"
#include "vorengine/utils.h"
#include "vorengine/variable.h"
#include "vorengine/variable_internal.h"

namespace {
constexpr int kSymbolNotFound = 13;  // SE_0104
}  // namespace

TVorSpcParseInternal::TVorSpcParseInternal(antlr4::TokenStream* input)
    : VortabSpcParser(input), symbols_(std::make_unique<std::vector<TSymbolData>>()) {}

TVorSpcParseInternal::~TVorSpcParseInternal() = default;

void TVorSpcParseInternal::addErrorListener(antlr4::ANTLRErrorListener* listener) {
  VortabSpcParser::addErrorListener(listener);
  rememberListener(listener);
}

void TVorSpcParseInternal::notifyErrorListeners(antlr4::Token* offendingToken, const std::string& msg,
                                                std::exception_ptr e) {
  notifyErrorListeners(0, offendingToken, msg, e);
}

void TVorSpcParseInternal::notifyErrorListeners(int code, antlr4::Token* token, const std::string& text,
                                                std::exception_ptr e) {
  ++_syntaxErrors;
  deliverError(this, code, token, text, e);
}

void TVorSpcParseInternal::notifyWarningListeners(int code, antlr4::Token* token, const std::string& text,
                                                  std::exception_ptr e) {
  deliverWarning(this, code, token, text, e);
}

void TVorSpcParseInternal::loadDictionaryNames(TVorDictionary* dictionary) {
  if (dictionary == nullptr) return;
  // Full names first, so that a bare name never hides a qualified one; then the first variable
  // of a bare name wins it; aliases come after names and never replace them.
  dictionary->forEachVariable([this](TVorVariable* v) { variables_[v->fullName()] = v; });
  dictionary->forEachVariable([this](TVorVariable* v) { variables_.emplace(v->name(), v); });
  dictionary->forEachVariable([this](TVorVariable* v) {
    std::string alias = v->alias();
    if (vor::trim(alias).empty()) return;
    TVorEntity* entity = v->entity();
    variables_.emplace(fmt::format("{}.{}", entity->name(), alias), v);
    std::string entityAlias = entity->alias();
    if (!vor::trim(entityAlias).empty()) variables_.emplace(fmt::format("{}.{}", entityAlias, alias), v);
  });
  dictionary->forEachVariable([this](TVorVariable* v) {
    std::string alias = v->alias();
    if (!vor::trim(alias).empty()) variables_.emplace(alias, v);
  });
  dictionary->forEachEntity([this](TVorEntity* e) {
    auto* internal = dynamic_cast<TVorEntityInternal*>(e);
    if (internal == nullptr || !internal->cmpcodeVariable()) return;
    TVorVariable* cmpcode = internal->cmpcodeVariable().get();
    variables_[cmpcode->name()] = cmpcode;
  });
}

TVorVariableInternal* TVorSpcParseInternal::findVariable(const std::string& name, bool required) {
  const auto it = variables_.find(name);
  if (it == variables_.end()) {
    if (required) throw vor::errorException(kSymbolNotFound, name);
    return nullptr;
  }
  return dynamic_cast<TVorVariableInternal*>(it->second);
}

TVorOutput* TVorSpcParseInternal::findOutput(const std::string& name, bool required) {
  const auto it = outputs_.find(name);
  if (it == outputs_.end()) {
    if (required) throw vor::errorException(kSymbolNotFound, name);
    return nullptr;
  }
  return it->second;
}

TVorVariable*& TVorSpcParseInternal::addVariable(const std::string& name, TVorVariable* variable) {
  TVorVariable*& entry = variables_[name];
  entry = variable;
  return entry;
}

void TVorSpcParseInternal::addOutput(const std::string& name, TVorOutput* output) { outputs_[name] = output; }
