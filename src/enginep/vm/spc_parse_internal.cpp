/*
 * Extends the generated parser with what the compile passes share: the symbol table, the names of
 * variables and outputs, error reporting, and a record of how tables are used. loadDictionaryNames
 * has to run before passes look names up, and its order of insertion decides which variable a name
 * means. Errors raise the parser's own syntax error count, which callers test before starting the
 * next stage; warnings do not. Number literals are range checked here too, either over a whole
 * tree or one at a time when a value is needed. The name maps hold plain pointers and free
 * nothing.
 */
#include "vm/spc_parse_internal.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>

#include "language/compile_stop.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity.h"
#include "vorengine/entity_internal.h"
#include "vorengine/output.h"
#include "vorengine/utils.h"
#include "vorengine/variable.h"
#include "vorengine/variable_internal.h"

namespace {
constexpr int kSymbolNotFound = 13;       // SE_0104
constexpr int kNumberOutOfRange = 124;    // SE_0115
constexpr int kDecimalsOutOfRange = 125;  // SE_0116
constexpr int kNestedReused = 126;        // SE_0248
// The highest number of decimals accepted; it is also passed to the error report as the upper
// bound.
constexpr std::int64_t kMaxDecimals = 15;

// The value of an INTEGER literal, which the lexer makes of digits only; none beyond 64 bits.
std::optional<std::int64_t> integerValue(const std::string& digits) {
  // from_chars reports overflow through ec instead of throwing or wrapping, so 9223372036854775808
  // gives no value while 9223372036854775807 does.
  std::int64_t value = 0;
  if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc{}) return std::nullopt;
  return value;
}

// A number with its own minus sign reaches one further: -9223372036854775808 is an integer.
bool integerInRange(antlr4::tree::TerminalNode* literal) {
  // The lexer delivers digits without a sign, so the sign has to be looked up in the parent node.
  // The second attempt counts only if that parent is a number rule with its own minus; a minus
  // that belongs to an enclosing expression does not help.
  const std::string digits = literal->getText();
  if (integerValue(digits)) return true;
  auto* number = dynamic_cast<VortabSpcParser::NumeroContext*>(literal->parent);
  std::int64_t value = 0;
  const std::string negative = "-" + digits;
  return number != nullptr && number->OP_SUB() != nullptr &&
         std::from_chars(negative.data(), negative.data() + negative.size(), value).ec == std::errc{};
}

// A DOUBLE literal may hold a second point; like the compiler, this reads the number before it.
bool realInRange(const std::string& digits) {
  double value = 0.0;
  // Only a range error fails. For "1.5.2" from_chars stops at the second point, having read 1.5,
  // and that counts as in range.
  return std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc::result_out_of_range;
}
}  // namespace

TVorSpcParseInternal::TVorSpcParseInternal(antlr4::TokenStream* input)
    : VortabSpcParser(input), symbols_(std::make_unique<std::vector<TSymbolData>>()) {}

TVorSpcParseInternal::~TVorSpcParseInternal() = default;

// The listener is registered with the base parser as usual and also remembered by this class.
void TVorSpcParseInternal::addErrorListener(antlr4::ANTLRErrorListener* listener) {
  VortabSpcParser::addErrorListener(listener);
  rememberListener(listener);
}

// The form ANTLR itself calls for syntax errors. It passes them on with code 0, so they take the
// same path as errors that carry a code.
void TVorSpcParseInternal::notifyErrorListeners(antlr4::Token* offendingToken, const std::string& msg,
                                                std::exception_ptr e) {
  notifyErrorListeners(0, offendingToken, msg, e);
}

void TVorSpcParseInternal::notifyErrorListeners(int code, antlr4::Token* token, const std::string& text,
                                                std::exception_ptr e) {
  // Overriding the base method means nobody else counts the error. Without this line
  // getNumberOfSyntaxErrors would stay at zero and later stages would run on a faulty program.
  ++_syntaxErrors;
  deliverError(this, code, token, text, e);
}

// Leaves the error count alone, so a program with nothing but warnings goes on to the next stage.
void TVorSpcParseInternal::notifyWarningListeners(int code, antlr4::Token* token, const std::string& text,
                                                  std::exception_ptr e) {
  deliverWarning(this, code, token, text, e);
}

void TVorSpcParseInternal::checkNumberLiterals(antlr4::tree::ParseTree* tree) {
  // An explicit stack replaces recursion, so a deeply nested program cannot exhaust the call stack
  // here.
  std::vector<antlr4::tree::ParseTree*> pending{tree};
  vor::TCompileStopPoll stop(4096);
  while (!pending.empty()) {
    stop.poll();
    antlr4::tree::ParseTree* node = pending.back();
    pending.pop_back();
    // Pushed from last to first, so the leftmost child is popped next and the errors come out in
    // source order.
    for (auto child = node->children.rbegin(); child != node->children.rend(); ++child) pending.push_back(*child);
    auto* literal = dynamic_cast<antlr4::tree::TerminalNode*>(node);
    if (literal == nullptr) continue;
    const std::size_t type = literal->getSymbol()->getType();
    const bool inRange = type == INTEGER  ? integerInRange(literal)
                         : type == DOUBLE ? realInRange(literal->getText())
                                          : true;
    if (!inRange) reportError(kNumberOutOfRange, literal->getSymbol(), literal->getText());
  }
}

// Converts a literal to 32 bits: 2147483647 passes, 2147483648 is reported. No lower bound is
// tested because the literal has no sign. After an error the caller still gets the 32-bit maximum,
// so it must not take the result as proof of a valid literal.
std::int32_t TVorSpcParseInternal::integer32(antlr4::tree::TerminalNode* literal) {
  const std::optional<std::int64_t> value = integerValue(literal->getText());
  if (value && *value <= std::numeric_limits<std::int32_t>::max()) return static_cast<std::int32_t>(*value);
  reportError(kNumberOutOfRange, literal->getSymbol(), literal->getText());
  return std::numeric_limits<std::int32_t>::max();
}

// Accepts 0 to 15. For 16, or a number too long for 64 bits, it reports the literal with both
// bounds and returns no value, so the caller can tell failure from a real setting.
std::optional<std::int32_t> TVorSpcParseInternal::decimals(antlr4::tree::TerminalNode* literal) {
  const std::optional<std::int64_t> value = integerValue(literal->getText());
  if (value && *value <= kMaxDecimals) return static_cast<std::int32_t>(*value);
  reportError(kDecimalsOutOfRange, literal->getSymbol(), literal->getText(), 0, kMaxDecimals);
  return std::nullopt;
}

// For variable V with alias A in entity E with alias F, the keys are E.V, V, E.A, F.A and A.
// Assignment through [] replaces an earlier entry, whereas emplace keeps it; that difference
// carries the precedence. Without a dictionary no names are added.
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
  // A separate round, so that the qualified aliases of all variables are in place before any bare
  // alias is tried.
  dictionary->forEachVariable([this](TVorVariable* v) {
    std::string alias = v->alias();
    if (!vor::trim(alias).empty()) variables_.emplace(alias, v);
  });
  // Runs last and assigns through [], so the name of a cmpcode variable replaces whatever an
  // earlier round stored under it.
  dictionary->forEachEntity([this](TVorEntity* e) {
    auto* internal = dynamic_cast<TVorEntityInternal*>(e);
    if (internal == nullptr || !internal->cmpcodeVariable()) return;
    TVorVariable* cmpcode = internal->cmpcodeVariable().get();
    variables_[cmpcode->name()] = cmpcode;
  });
}

// An unknown name throws if required and otherwise gives null. Null can also come from the cast,
// when the stored variable is not a TVorVariableInternal, even with required set.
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

// Replaces an existing entry of that name. The returned reference is the map entry itself, so
// assigning to it changes what later lookups find.
TVorVariable*& TVorSpcParseInternal::addVariable(const std::string& name, TVorVariable* variable) {
  TVorVariable*& entry = variables_[name];
  entry = variable;
  return entry;
}

// A table may be nested once and only if nothing has read it. If T is already in arealist A1,
// nesting it in A2 reports T with A1; if T was read before, the report names the new arealist. A
// refused call records nothing.
bool TVorSpcParseInternal::nestInArealist(TVorOutput* table, const std::string& arealist, antlr4::Token* at) {
  if (const auto it = nestedIn_.find(table); it != nestedIn_.end()) {
    reportError(kNestedReused, at, table->name(), it->second);
    return false;
  }
  if (read_.count(table) != 0) {
    reportError(kNestedReused, at, table->name(), arealist);
    return false;
  }
  nestedIn_[table] = arealist;
  return true;
}

// The counterpart of nestInArealist: a nested table can no longer be read. Reading the same table
// repeatedly is fine, and the note left here is what blocks nesting it later.
bool TVorSpcParseInternal::readTable(TVorOutput* table, antlr4::Token* at) {
  if (const auto it = nestedIn_.find(table); it != nestedIn_.end()) {
    reportError(kNestedReused, at, table->name(), it->second);
    return false;
  }
  read_.insert(table);
  return true;
}

// A second output under the same name replaces the first in lookups; the earlier object is not
// deleted.
void TVorSpcParseInternal::addOutput(const std::string& name, TVorOutput* output) { outputs_[name] = output; }
