/*
 * Rewrites a ratio, fraction or indicator as a list of simpler defines that together give the
 * quotient. Each expansion makes its counts, gives them filters from a recode or a condition, and
 * lets the shared last step build the division. That step also moves the writer, the weight and
 * the name away from the original define, so it has to run after everything that still needs them.
 * New defines are held by unique pointers until the end, when the caller receives them as raw
 * pointers in creation order.
 */
#include "vm/ratio_kinds.h"

#include <fmt/format.h>

#include <memory>

#include "vm/aggregate_kinds.h"
#include "vm/define_writer.h"
#include "vm/recode_kind.h"
#include "vorengine/entity.h"

namespace {

using Ranges = std::vector<std::pair<double, double>>;
using Owned = std::vector<std::unique_ptr<TVorDefine>>;

// Fixes the static type handed to emit: the operand is a TVorVariable pointer whichever define
// class is loaded.
TVorVariable* asVariable(TVorDefine* define) { return define; }

// A boolean recode of variable: 1 inside any of the ranges, 0 otherwise.
TVorDefineRecodeImpl* addRecode(Owned& made, const std::string& name, TVorVariable* variable, const Ranges& ranges) {
  TVorEntity* entity = variable->entity();
  auto recode = std::make_unique<TVorDefineRecodeImpl>(entity);
  recode->setName(name);
  recode->setType(VAR_TYPE_BOOLEAN);
  recode->source = variable;
  recode->sourceEntity = entity;
  recode->addEntity(entity);
  for (const auto& range : ranges) {
    TSpcRecodeItem item;
    item.ranges.push_back(range);
    item.outputKind = VAR_TYPE_BOOLEAN;
    item.output = 1;
    recode->items.push_back(std::move(item));
  }
  TSpcRecodeItem otherwise;
  otherwise.isElse = true;
  otherwise.outputKind = VAR_TYPE_BOOLEAN;
  otherwise.output = 0;
  recode->items.push_back(std::move(otherwise));
  entity->setActive(true);
  recode->addDependency(variable);
  made.push_back(std::move(recode));
  // The plain pointer stays valid when `made` grows, since only the unique pointers move and not
  // the objects.
  return static_cast<TVorDefineRecodeImpl*>(made.back().get());
}

// A count on the define's entity of the records of source.
TVorDefineCountImpl* addCount(Owned& made, const std::string& name, TVorDefine* owner, TVorEntity* source) {
  auto count = std::make_unique<TVorDefineCountImpl>(owner->entity());
  count->setName(name);
  count->setType(VAR_TYPE_INTEGER);
  count->sourceEntity = source;
  count->addEntity(owner->entity());
  if (source != nullptr) count->addEntity(source);
  owner->entity()->setActive(true);
  made.push_back(std::move(count));
  return static_cast<TVorDefineCountImpl*>(made.back().get());
}

// The owner's filter, joined to what the count already tests.
void joinFilter(TVorDefineCount* count, TVorDefine* owner) {
  if (owner->filter.empty()) return;
  count->filter.append(owner->filter.code);
  count->filter.emit(AND);
  count->filter.variables.insert(owner->filter.variables.begin(), owner->filter.variables.end());
  count->filter.entities.insert(owner->filter.entities.begin(), owner->filter.entities.end());
  count->addDependencies(owner->filter.variables);
}

// Counts the records whose recode reads true.
void filterByRecode(TVorDefineCount* count, TVorDefine* recode, TVorDefine* owner) {
  count->filter.type = VAR_TYPE_BOOLEAN;
  count->filter.emit(LOAD_VARIABLE, asVariable(recode));
  count->filter.variables.insert(recode);
  count->filter.entities.insert(recode->entity());
  joinFilter(count, owner);
}

// Counts the records where condition holds.
void filterByCondition(TVorDefineCount* count, const TSpcCode& condition, TVorDefine* owner) {
  count->filter.type = VAR_TYPE_BOOLEAN;
  count->filter.append(condition.code);
  // These assignments replace the sets, so they must come before joinFilter, which inserts the
  // owner's variables and entities into them.
  count->filter.variables = condition.variables;
  count->filter.entities = condition.entities;
  count->addDependencies(condition.variables);
  joinFilter(count, owner);
}

// The final expression numerator / denominator; it takes the owner's name and declarations.
void finish(Owned& made, TVorDefine* owner, TVorDefine* numerator, TVorDefine* denominator, const char* pattern,
            const TVorConstantAdder& addConstant) {
  TVorEntity* entity = owner->entity();
  auto expression = std::make_unique<TVorDefineExpression>(entity);
  // Kept because `expression` is empty once it has been moved into `made`.
  TVorDefineExpression* e = expression.get();
  made.push_back(std::move(expression));
  e->setType(VAR_TYPE_REAL);
  e->sourceEntity = entity;
  e->addEntity(entity);
  entity->setActive(true);
  // For a define named R and the pattern "{}_ratio" this gives R_ratio. The expression carries
  // that name until the swap near the end.
  const std::string generated = fmt::vformat(pattern, fmt::make_format_args(owner->name()));
  e->setName(generated);

  e->expression.type = VAR_TYPE_REAL;
  // Numerator first, denominator second: 3 and 4 give 3 / 4 = 0.75. Swapping the loads would
  // invert the quotient.
  e->expression.emit(LOAD_VARIABLE, asVariable(numerator), LOAD_VARIABLE, asVariable(denominator), DIV);
  e->expression.variables = {numerator, denominator};
  e->expression.entities = {entity};
  e->expression.entity = entity;
  e->addDependency(numerator);
  e->addDependency(denominator);

  // A record whose denominator is 0 is not computed and keeps the state of its reset.
  const std::int64_t zero = addConstant(TSymbolData{VAR_TYPE_INTEGER, std::int64_t{0}});
  e->filter.type = VAR_TYPE_BOOLEAN;
  // The operand of LDXCL is what addConstant returned for the zero, not the number zero itself.
  e->filter.emit(LOAD_VARIABLE, asVariable(denominator), LDXCL, zero, NE);
  e->filter.variables = {denominator};
  e->filter.entities = {entity};
  e->filter.entity = entity;

  e->setMissing(owner->missing());
  e->missingKind = owner->missingKind;
  e->setNotapp(owner->notapp());
  e->notappKind = owner->notappKind;
  e->defaultValue = owner->defaultValue;
  e->defaultKind = owner->defaultKind;
  e->setValidRanges(owner->validRanges());
  e->setFileName(owner->fileName());
  if (owner->writer) {
    // The writer names its column after its define, so the expression gets one of its own.
    e->saveFile = owner->saveFile;
    // A raw writer is replaced by one with the same file name; any other writer becomes a memory
    // writer. The file name is read through the old writer, so that one may be dropped only
    // afterwards.
    if (auto* raw = dynamic_cast<TVorDefineWriterRaw*>(owner->writer.get())) {
      e->writer = std::make_shared<TVorDefineWriterRaw>(e, raw->fileName);
    } else {
      e->writer = std::make_shared<TVorDefineWriterMem>(e);
    }
    owner->writer.reset();
  }
  // The weight goes to both counts, making the result a weighted count over a weighted count; the
  // quotient itself is not weighted.
  if (owner->weight.has_value()) {
    numerator->weight = owner->weight;
    denominator->weight = owner->weight;
  }
  // Names are swapped: the expression becomes R, and the original define takes the generated
  // R_ratio. References by name thus reach the computed result.
  e->setName(owner->name());
  owner->setName(generated);
  e->copyAttributesFrom(owner);
}

// Ownership passes to the caller here. Reserving first means push_back cannot fail on an
// allocation after a pointer has been released, which would leak the define.
std::vector<TVorDefine*> release(Owned& made) {
  std::vector<TVorDefine*> out;
  out.reserve(made.size());
  for (auto& define : made) out.push_back(define.release());
  return out;
}

}  // namespace

// Divides the records that lie in the ranges by the records of the same source entity, both under
// the owner's filter. With 10 records passing the filter and 4 of them in the ranges, the result
// is 4 / 10 = 0.4.
std::vector<TVorDefine*> TVorDefineRatioImpl::expand(const TVorConstantAdder& addConstant) {
  Owned made;
  const std::string n = name();
  TVorEntity* from = source->entity();
  TVorDefineRecodeImpl* recode = addRecode(made, fmt::format("{}_recode", n), source, ranges);

  TVorDefineCountImpl* numerator = addCount(made, fmt::format("{}_num", n), this, from);
  numerator->addDependency(recode);
  filterByRecode(numerator, recode, this);

  TVorDefineCountImpl* denominator = addCount(made, fmt::format("{}_denum", n), this, from);
  denominator->addDependency(source);
  // The filter is copied whole and not joined, because this count has no test of its own for an
  // AND to combine with.
  if (!filter.empty()) {
    denominator->filterText = filterText;
    denominator->filter = filter;
    denominator->addDependencies(filter.variables);
  }
  finish(made, this, numerator, denominator, "{}_ratio", addConstant);
  return release(made);
}

// Unlike the ratio, each side has its own variable, ranges and entity, so the two counts may run
// over records of different entities. Both recodes are created first, ahead of the counts whose
// filters load them.
std::vector<TVorDefine*> TVorDefineFractionImpl::expand(const TVorConstantAdder& addConstant) {
  Owned made;
  const std::string n = name();
  TVorDefineRecodeImpl* numeratorRecode =
      addRecode(made, fmt::format("{}_num_recode", n), numeratorVariable, numeratorRanges);
  TVorDefineRecodeImpl* denominatorRecode =
      addRecode(made, fmt::format("{}_denum_recode", n), denominatorVariable, denominatorRanges);

  TVorDefineCountImpl* numerator = addCount(made, fmt::format("{}_num", n), this, numeratorVariable->entity());
  numerator->addDependency(numeratorVariable);
  filterByRecode(numerator, numeratorRecode, this);

  TVorDefineCountImpl* denominator =
      addCount(made, fmt::format("{}_denum", n), this, denominatorVariable->entity());
  denominator->addDependency(denominatorVariable);
  filterByRecode(denominator, denominatorRecode, this);

  finish(made, this, numerator, denominator, "{}_fraction", addConstant);
  return release(made);
}

// Uses the two conditions directly as count filters, so no recodes are made. Each count runs over
// the entity of its own condition.
std::vector<TVorDefine*> TVorDefineIndicatorImpl::expand(const TVorConstantAdder& addConstant) {
  Owned made;
  const std::string n = name();
  // A condition without an entity belongs to the define's own entity.
  auto levelOf = [this](const TSpcCode& code) { return code.entity != nullptr ? code.entity : entity(); };

  TVorDefineCountImpl* counted = addCount(made, fmt::format("{}_num", n), this, levelOf(this->numerator));
  filterByCondition(counted, this->numerator, this);
  TVorDefineCountImpl* total = addCount(made, fmt::format("{}_denom", n), this, levelOf(this->denominator));
  filterByCondition(total, this->denominator, this);

  finish(made, this, counted, total, "{}_indicator", addConstant);
  return release(made);
}
