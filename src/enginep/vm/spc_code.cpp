/*
 * Builds a compiled block and can wrap it in guards against invalid variables.
 */
#include "vm/spc_code.h"

#include <utility>

#include "vorengine/dictionary.h"

TSpcCode::TSpcCode(int type, std::vector<std::int64_t> code, std::set<TVorEntity*> entities,
                   std::set<TVorVariable*> variables)
    : type(type), code(std::move(code)), entities(std::move(entities)), variables(std::move(variables)) {
  // The parameters have been moved from, so the member is named through this.
  entity = this->entities.empty() ? nullptr : vor::lowestEntity(this->entities);
}

void TSpcCode::guardInvalidInputs() {
  if (variables.empty()) return;
  code.push_back(RETURN);
  // With 4 body words and two variables, 5 words including RETURN plus 6 guard words give 11,
  // where LDXCL lands.
  const auto target = static_cast<std::int64_t>(code.size() + 3 * variables.size());
  std::vector<std::int64_t> guards;
  guards.reserve(3 * variables.size());
  for (TVorVariable* variable : variables) {
    guards.push_back(JMP_ON_INVALID);
    guards.push_back(static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(variable)));
    guards.push_back(target);
  }
  code.insert(code.begin(), guards.begin(), guards.end());
  emit(LDXCL, 0, RETURN);
}
