/*
 * Turns a parsed expression into a flat vector of 64-bit words, placing operands before their
 * operator for arithmetic, comparison and logic, and works out the result type on the way.
 * compile() first walks the terminals to resolve and activate variables; compileExpression() then
 * recurses through the tree, emitting words and handing each operand's type back to its caller for
 * checking. Constants go into the parser's symbol table and are loaded by index, while variables
 * and entities are embedded by address. The entity checks come last, over what both walks have
 * gathered.
 */
#include "vm/expression_compiler.h"

#include <stdexcept>
#include <utility>

#include "foundation/messages.h"
#include "vm/spc_parse_internal.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity.h"
#include "vorengine/exception.h"
#include "vorengine/variable.h"
#include "vorengine/variable_internal.h"

namespace {
// Message numbers. kSymbolNotFound is thrown and ends the compile; the others go to the parser's
// reporting calls, after which the code here still returns a type.
constexpr int kVariableNotFound = 9;   // SE_0100
constexpr int kEntityNotFound = 10;    // SE_0101
constexpr int kIncompatible = 15;      // SE_0106
constexpr int kDifferentBranches = 16; // SE_0107
constexpr int kSubstrType = 18;        // SE_0109
constexpr int kSubstrStart = 19;       // SE_0110
constexpr int kSubstrSize = 20;        // SE_0111
constexpr int kConcatNotString = 87;   // SE_0370
constexpr int kSymbolNotFound = 13;    // SE_0104

using Expr = VortabSpcParser::ExpressionContext;

// A name of an operand; unknown names end the compile.
TVorVariable* requireVariable(TVorSpcParseInternal* parser, const std::string& name) {
  TVorVariable* variable = parser->findVariable(name, true);
  if (variable == nullptr) throw vor::errorException(kSymbolNotFound, name);
  return variable;
}

bool numeric(int type) { return type == VAR_TYPE_INTEGER || type == VAR_TYPE_REAL; }

antlr4::Token* tokenOf(antlr4::tree::TerminalNode* node) { return node != nullptr ? node->getSymbol() : nullptr; }

// The identifier of CMPCODE(E) names an entity, not a variable.
bool namesCmpcodeEntity(antlr4::tree::TerminalNode* node) {
  auto* parent = dynamic_cast<Expr*>(node->parent);
  return parent != nullptr && parent->CMPCODE() != nullptr && parent->IDENTIFIER() == node;
}
}  // namespace

namespace vor {

std::int64_t literalInteger(const std::string& digits, bool negative) {
  try {
    // The sign joins the digits before parsing because the negative range reaches one further:
    // -9223372036854775808 fits in 64 bits, but its digits alone would overflow.
    return std::stoll(negative ? "-" + digits : digits);
  } catch (const std::out_of_range&) {
    throw vor::exception("stoi argument out of range");
  } catch (const std::invalid_argument&) {
    throw vor::exception("invalid stoi argument");
  }
}

double literalReal(const std::string& digits, bool negative) {
  try {
    const double value = std::stod(digits);
    return negative ? -value : value;
  } catch (const std::out_of_range&) {
    throw vor::exception("stod argument out of range");
  } catch (const std::invalid_argument&) {
    throw vor::exception("invalid stod argument");
  }
}

}  // namespace vor

antlrcpp::Any ExpressionSpcVisitorTerminal::visitTerminal(antlr4::tree::TerminalNode* node) {
  const auto type = node->getSymbol()->getType();
  if (type != VortabSpcParser::IDENTIFIER && type != VortabSpcParser::VARNAME) return defaultResult();
  // Looking this name up as a variable would end the compile with "symbol not found";
  // compileCmpcode() resolves it as an entity instead.
  if (namesCmpcodeEntity(node)) return defaultResult();
  TVorVariable* variable = requireVariable(parser_, node->getText());
  variable->setActive(true);
  TVorEntity* entity = variable->entity(false);
  // A variable may have no entity; it is then still collected, but adds nothing to the branch
  // checks.
  if (entity != nullptr) {
    entity->setActive(true);
    entities.insert(entity);
  }
  variables.insert(variable);
  return defaultResult();
}

TSpcVorExpressionCompiler::TSpcVorExpressionCompiler(TVorDictionary* dictionary, TVorSpcParseInternal* parser)
    : dictionary_(dictionary), parser_(parser), symbols_(parser->symbolTable()) {}

std::int64_t TSpcVorExpressionCompiler::addConstant(eVarType type, vor::vor_variant value) {
  // The index is the size after the push less one: with three entries already in the table, the
  // new constant gets index 3. Equal constants are not merged, and the table belongs to the
  // parser, so indexes carry on across expressions.
  symbols_->push_back(TSymbolData{type, std::move(value)});
  return static_cast<std::int64_t>(symbols_->size()) - 1;
}

void TSpcVorExpressionCompiler::checkEntities(antlr4::Token* first) {
  // The deepest entity is null when the expression names no entity, as in a purely constant one.
  // Two entities on unrelated branches are reported at the first token of the expression.
  entity_ = entities_.empty() ? nullptr : vor::lowestEntity(entities_);
  const auto [one, other] = vor::findUnrelatedEntities(entities_);
  if (one != nullptr && other != nullptr) parser_->reportError(kDifferentBranches, first, one->name(), other->name());
}

TSpcCode TSpcVorExpressionCompiler::compile(VortabSpcParser::ExpressionContext* expression) {
  ExpressionSpcVisitorTerminal collector(parser_);
  // This pass runs before any code is emitted, so an unknown variable name throws while the code
  // buffer is still untouched.
  expression->accept(&collector);
  resultType_ = compileExpression(expression);
  // These are merged rather than assigned because compileCmpcode() has already put its entities
  // into entities_. checkEntities() must follow the merge to see both sources.
  entities_.insert(collector.entities.begin(), collector.entities.end());
  variables_.insert(collector.variables.begin(), collector.variables.end());
  checkEntities(expression->getStart());
  return TSpcCode(resultType_, code_, entities_, variables_);
}

void TSpcVorExpressionCompiler::incompatible(antlr4::Token* token) {
  parser_->errorAtToken(kIncompatible, token, token != nullptr ? token->getText() : std::string());
}

int TSpcVorExpressionCompiler::compileNumber(VortabSpcParser::NumeroContext* number) {
  const bool negative = number->OP_SUB() != nullptr;
  if (number->INTEGER() != nullptr) {
    // The minus is folded into the constant, so -5 is one LDXCL of -5 with no SUBS1 after it.
    emit(LDXCL, addConstant(VAR_TYPE_INTEGER, vor::literalInteger(number->INTEGER()->getText(), negative)));
    return VAR_TYPE_INTEGER;
  }
  if (number->DOUBLE() != nullptr) {
    emit(LDXCL, addConstant(VAR_TYPE_REAL, vor::literalReal(number->DOUBLE()->getText(), negative)));
    return VAR_TYPE_REAL;
  }
  throw vor::exception("Invalid compiler number format");
}

TVorVariable* TSpcVorExpressionCompiler::operandVariable(VortabSpcParser::VariableContext* variable, bool required) {
  if (variable == nullptr) return nullptr;
  // The all-variables form has no single address to load. Callers get null and must stop before
  // using the variable.
  if (variable->SEVERAL() != nullptr) {
    parser_->errorAtToken(kVariableNotFound, variable->SEVERAL()->getSymbol(), variable->SEVERAL()->getText());
    return nullptr;
  }
  auto* name = variable->VARNAME() != nullptr ? variable->VARNAME() : variable->IDENTIFIER();
  if (name == nullptr) return nullptr;
  // A required name that is unknown throws, so null from this function then means the
  // all-variables form or no name at all.
  if (required) return requireVariable(parser_, name->getText());
  return parser_->findVariable(name->getText(), false);
}

int TSpcVorExpressionCompiler::compileStateTest(Expr* node, emcOperation opcode, std::set<std::string>& names) {
  // The opcode also selects which keyword token a type error points at, so callers must pass a
  // matching opcode and name set.
  auto* keyword = opcode == MISSING ? node->MISSING() : node->NOTAPPL();
  TVorVariable* variable = operandVariable(node->variable(), true);
  if (variable == nullptr) return VAR_TYPE_NONE;
  if (variable->type() == VAR_TYPE_STRING) incompatible(tokenOf(keyword));
  // The operand is the variable's address, with no LOAD_VARIABLE before it: the test is about the
  // variable's state, not a value already loaded.
  emit(opcode, address(variable));
  names.insert(variable->name());
  return VAR_TYPE_BOOLEAN;
}

int TSpcVorExpressionCompiler::compileIn(Expr* node) {
  TVorVariable* variable = operandVariable(node->variable(), false);
  if (variable == nullptr) return node->variable()->SEVERAL() != nullptr ? VAR_TYPE_NONE : VAR_TYPE_BOOLEAN;
  const auto load = address(variable);
  if (auto* numbers = node->expression_in_numero()) {
    // A list becomes a chain of equality tests. X IN (1, 2) gives load X, load 1, EQ, load X, load
    // 2, EQ, OR. The first test has no earlier result to join, so it gets no OR; later ones fold
    // into the running result at once.
    bool first = true;
    for (auto* number : numbers->numero()) {
      emit(LOAD_VARIABLE, load);
      compileNumber(number);
      emit(EQ);
      if (!first) emit(OR);
      first = false;
    }
  } else if (auto* strings = node->expression_in_string()) {
    bool first = true;
    for (auto* text : strings->STRING()) {
      std::string value = text->getText();
      // This removes every double quote in the token, not just the enclosing pair.
      std::erase(value, '"');
      emit(LOAD_VARIABLE, load);
      emit(LDXCL, addConstant(VAR_TYPE_STRING, value));
      emit(EQ_STR);
      if (!first) emit(OR);
      first = false;
    }
  } else if (node->numero().size() == 2) {
    // The range includes both ends: for 1 to 5 the code tests X >= 1 and X <= 5, so 1 and 5 both
    // match. Bounds given in reverse, 5 to 1, match nothing.
    emit(LOAD_VARIABLE, load);
    compileNumber(node->numero(0));
    emit(GE);
    emit(LOAD_VARIABLE, load);
    compileNumber(node->numero(1));
    emit(LE);
    emit(AND);
  }
  return VAR_TYPE_BOOLEAN;
}

int TSpcVorExpressionCompiler::compileCmpcode(Expr* node) {
  auto* name = node->IDENTIFIER();
  TVorEntity* entity = dictionary_ != nullptr && name != nullptr ? dictionary_->findEntity(name->getText()) : nullptr;
  if (entity == nullptr) {
    parser_->errorAtToken(kEntityNotFound, tokenOf(name), name != nullptr ? name->getText() : std::string());
    return VAR_TYPE_NONE;
  }
  // The machine builds the compound code from the codes of the entity and its ancestors.
  entity->activateBranch(true);
  // The terminal walk skips this name, so the entity must be added here for compile() to include
  // it in the branch checks.
  entities_.insert(entity);
  emit(CMPCODE, address(entity));
  return VAR_TYPE_STRING;
}

int TSpcVorExpressionCompiler::compileExpression(Expr* node) {
  if (node == nullptr) return VAR_TYPE_INTEGER;
  // The order of these tests matters, since a node is recognised by the tokens it holds. POS also
  // carries a name and a string, and CMPCODE an identifier, so they must be tested before the
  // plain forms or they would compile as a simple load.
  if (node->POS() != nullptr) {
    auto* name = node->VARNAME() != nullptr ? node->VARNAME() : node->IDENTIFIER();
    TVorVariable* variable = requireVariable(parser_, name->getText());
    if (variable->type() != VAR_TYPE_STRING) incompatible(tokenOf(node->POS()));
    std::string text = node->STRING()->getText();
    std::erase(text, '"');
    emit(LOAD_VARIABLE, address(variable));
    // The searched text travels as a constant index inside the POS instruction; only the
    // variable's value is loaded beforehand.
    emit(POS, addConstant(VAR_TYPE_STRING, text));
    return VAR_TYPE_INTEGER;
  }
  if (node->MISSING() != nullptr) return compileStateTest(node, MISSING, missingTested_);
  if (node->NOTAPPL() != nullptr) return compileStateTest(node, NOTAPP, notappTested_);
  if (node->IN() != nullptr) return compileIn(node);
  if (!node->numero().empty()) return compileNumber(node->numero(0));
  if (node->RETRUE() != nullptr || node->REFALSE() != nullptr) {
    // The constant is stored as integer 1 or 0, but the type returned is boolean, so TRUE passes
    // where AND, OR and NOT ask for a boolean.
    emit(LDXCL, addConstant(VAR_TYPE_INTEGER, std::int64_t{node->RETRUE() != nullptr ? 1 : 0}));
    return VAR_TYPE_BOOLEAN;
  }
  if (node->STRING() != nullptr) {
    std::string text = node->STRING()->getText();
    std::erase(text, '"');
    emit(LDXCL, addConstant(VAR_TYPE_STRING, text));
    return VAR_TYPE_STRING;
  }
  if (node->CMPCODE() != nullptr) return compileCmpcode(node);
  if (node->VARNAME() != nullptr || node->IDENTIFIER() != nullptr) {
    auto* name = node->VARNAME() != nullptr ? node->VARNAME() : node->IDENTIFIER();
    TVorVariable* variable = requireVariable(parser_, name->getText());
    emit(LOAD_VARIABLE, address(variable));
    return variable->type();
  }
  // Subtraction also holds OP_SUB, so the two-operand case must come first; otherwise a - b would
  // be taken for a negation of a.
  if (node->expression().size() == 2) return compileBinary(node);
  if (node->OP_SUB() != nullptr) {
    const int type = compileExpression(node->expression(0));
    if (type == VAR_TYPE_STRING || type == VAR_TYPE_BOOLEAN) incompatible(tokenOf(node->OP_SUB()));
    emit(SUBS1);
    return type;
  }
  if (node->NOT() != nullptr) {
    const int type = compileExpression(node->expression(0));
    if (type != VAR_TYPE_BOOLEAN) incompatible(tokenOf(node->NOT()));
    emit(NOT);
    return VAR_TYPE_BOOLEAN;
  }
  return compileFunction(node);
}

int TSpcVorExpressionCompiler::compileBinary(Expr* node) {
  // The left operand is emitted first, which fixes the order for operators where it counts: 7 - 2
  // becomes load 7, load 2, SUBS.
  const int left = compileExpression(node->expression(0));
  const int right = compileExpression(node->expression(1));
  // In an infix node the operator is the middle child, between the two operand expressions.
  auto* op = dynamic_cast<antlr4::tree::TerminalNode*>(node->children.at(1));
  antlr4::Token* token = tokenOf(op);
  const auto kind = token != nullptr ? token->getType() : 0;
  const bool anyString = left == VAR_TYPE_STRING || right == VAR_TYPE_STRING;
  const bool anyBoolean = left == VAR_TYPE_BOOLEAN || right == VAR_TYPE_BOOLEAN;
  // Equal types keep their type and mixed ones become real: integer with integer stays integer,
  // integer with real gives real.
  const int arithmetic = left == right ? left : VAR_TYPE_REAL;
  switch (kind) {
    case VortabSpcParser::OP_ADD:
      emit(ADD);
      if (anyString) {
        incompatible(token);
        return VAR_TYPE_NONE;
      }
      return arithmetic;
    case VortabSpcParser::OP_SUB:
    case VortabSpcParser::OP_MULT:
    case VortabSpcParser::OP_DIV:
    case VortabSpcParser::OP_EXP: {
      emit(kind == VortabSpcParser::OP_SUB    ? SUBS
           : kind == VortabSpcParser::OP_MULT ? MULT
           : kind == VortabSpcParser::OP_DIV  ? DIV
                                              : EXP);
      if (anyString || anyBoolean) {
        incompatible(token);
        return VAR_TYPE_NONE;
      }
      // Division is typed real even for two integers, so 7 / 2 counts as a real operand in the
      // enclosing expression and MOD will refuse it.
      return kind == VortabSpcParser::OP_DIV ? VAR_TYPE_REAL : arithmetic;
    }
    case VortabSpcParser::OP_MOD:
      if (anyString || anyBoolean || left == VAR_TYPE_REAL || right == VAR_TYPE_REAL) incompatible(token);
      emit(MOD);
      return VAR_TYPE_INTEGER;
    case VortabSpcParser::OP_LT:
    case VortabSpcParser::OP_GT:
    case VortabSpcParser::OP_LE:
    case VortabSpcParser::OP_GE:
      // The machine orders numbers only: a text on either side is refused here.
      if (anyString) {
        incompatible(token);
        return VAR_TYPE_NONE;
      }
      if (!numeric(left) && !numeric(right)) incompatible(token);
      emit(kind == VortabSpcParser::OP_LT   ? LT
           : kind == VortabSpcParser::OP_GT ? GT
           : kind == VortabSpcParser::OP_LE ? LE
                                            : GE);
      return VAR_TYPE_BOOLEAN;
    case VortabSpcParser::OP_EQ_ASSIGN:
    case VortabSpcParser::OP_EQ:
    case VortabSpcParser::OP_NE: {
      // Texts have opcodes of their own, so both sides must be strings or neither. A string
      // against a number is reported and no comparison is emitted. The assignment sign and the
      // equality sign compile alike here.
      const bool bothStrings = left == VAR_TYPE_STRING && right == VAR_TYPE_STRING;
      if (anyString && !bothStrings) {
        incompatible(token);
        return VAR_TYPE_NONE;
      }
      const bool equal = kind != VortabSpcParser::OP_NE;
      emit(bothStrings ? (equal ? EQ_STR : NE_STR) : (equal ? EQ : NE));
      return VAR_TYPE_BOOLEAN;
    }
    case VortabSpcParser::AND:
    case VortabSpcParser::OR:
      // Both operands are already in the code and no jump is emitted, so the right side is not
      // skipped when the left one settles the result.
      if (left != VAR_TYPE_BOOLEAN || right != VAR_TYPE_BOOLEAN) incompatible(token);
      emit(kind == VortabSpcParser::AND ? AND : OR);
      return VAR_TYPE_BOOLEAN;
    default:
      return VAR_TYPE_INTEGER;
  }
}

int TSpcVorExpressionCompiler::compileFunction(Expr* node) {
  if (node->ABS() != nullptr) {
    const int type = compileExpression(node->expression(0));
    emit(ABS);
    if (!numeric(type)) {
      incompatible(tokenOf(node->ABS()));
      return VAR_TYPE_REAL;
    }
    return type == VAR_TYPE_INTEGER ? VAR_TYPE_INTEGER : VAR_TYPE_REAL;
  }
  if (node->CONCAT() != nullptr) {
    const auto names = node->concat_id();
    // CONCAT is followed by its count and then the addresses, not preceded by loaded values.
    // CONCAT of A and B takes four words: CONCAT, 2, address of A, address of B. The count must
    // match the addresses that follow, or the words after them would be misread.
    emit(CONCAT, static_cast<std::int64_t>(names.size()));
    for (auto* id : names) {
      TVorVariable* variable = requireVariable(parser_, id->getText());
      if (variable->type() != VAR_TYPE_STRING) parser_->errorAtToken(kConcatNotString, node->getStart(), variable->name());
      emit(address(variable));
    }
    return VAR_TYPE_STRING;
  }
  // One row per function that takes a single operand and has a fixed result type: its token, the
  // operand check, the opcode and the result. The first row whose token is present is compiled, so
  // a new function of this shape needs only a row.
  struct Unary {
    antlr4::tree::TerminalNode* token;
    bool (*accepts)(int);
    emcOperation opcode;
    int result;
  };
  const auto isString = [](int type) { return type == VAR_TYPE_STRING; };
  const Unary unary[] = {
      {node->LENGTH(), isString, LENGTH, VAR_TYPE_INTEGER}, {node->LN(), numeric, LN, VAR_TYPE_REAL},
      {node->LOG(), numeric, LOG, VAR_TYPE_REAL},           {node->LOWER(), isString, LOWER, VAR_TYPE_STRING},
      {node->SQRT(), numeric, SQRT, VAR_TYPE_REAL},         {node->TRIM(), isString, TRIM, VAR_TYPE_STRING},
      {node->UPPER(), isString, UPPER, VAR_TYPE_STRING},
  };
  for (const auto& u : unary) {
    if (u.token == nullptr) continue;
    const int type = compileExpression(node->expression(0));
    if (!u.accepts(type)) incompatible(u.token->getSymbol());
    emit(u.opcode);
    return u.result;
  }
  if (node->STR() != nullptr) {
    const int type = compileExpression(node->expression(0));
    if (!numeric(type)) incompatible(tokenOf(node->STR()));
    // The opcode depends on the operand type known at compile time: STRI for an integer, STRD
    // otherwise.
    emit(type == VAR_TYPE_INTEGER ? STRI : STRD);
    return VAR_TYPE_STRING;
  }
  if (node->SUBSTR() != nullptr) {
    antlr4::Token* keyword = tokenOf(node->SUBSTR());
    const int type = compileExpression(node->expression(0));
    if (type != VAR_TYPE_STRING) parser_->reportError(kSubstrType, keyword);
    const auto integers = node->INTEGER();
    const std::int32_t start = parser_->integer32(integers.at(0));
    if (start < 1) parser_->errorAtToken(kSubstrStart, keyword, integers.at(0)->getText());
    // Positions count from 1, and -1 marks a length that was not given. Starting at 3 without a
    // length emits SUBSTR, 3, -1. An explicit length must be at least 1, so it cannot be mistaken
    // for that marker.
    std::int32_t length = -1;
    if (integers.size() > 1) {
      length = parser_->integer32(integers.at(1));
      if (length < 1) parser_->errorAtToken(kSubstrSize, keyword, integers.at(1)->getText());
    }
    emit(SUBSTR, start, length);
    return VAR_TYPE_STRING;
  }
  if (node->VAL() != nullptr) {
    const int type = compileExpression(node->expression(0));
    if (type != VAR_TYPE_STRING && type != VAR_TYPE_BOOLEAN) incompatible(tokenOf(node->VAL()));
    // Text and boolean operands need different opcodes, yet both give a real.
    emit(type == VAR_TYPE_STRING ? VAL : VALBOOL);
    return VAR_TYPE_REAL;
  }
  // Parentheses add no code; the inner type passes through. This test comes after the functions so
  // that one written with parentheses is not reduced to its bare argument.
  if (node->LEFT_PAR() != nullptr && node->expression().size() == 1) return compileExpression(node->expression(0));
  return VAR_TYPE_INTEGER;
}
