/*
 * Holds the working side of derived variables: converting the value, settling the type, checking
 * ranges, saving and reading back. finishType fixes the type, which then decides how values are
 * saved and reloaded. During a run initDefine opens the writer, saveVariable hands over one value
 * per call, and destroyDefine closes the writer and accepts a file only when the number of values
 * equals the entity's record count. Value and state are set separately, so code that changes one
 * must also see to the other.
 */
#include "vm/define.h"

#include <fmt/format.h>

#include <map>

#include "foundation/random_seed.h"
#include "output/output_internal.h"
#include "vm/define_writer.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity.h"
#include "vorengine/exception.h"

namespace {

// The keys are the kind codes that the constructors of the define classes pass on. The map is
// built at the first call and lasts for the whole program, so references into it stay valid.
const std::map<std::int32_t, std::string>& kindNames() {
  static const std::map<std::int32_t, std::string> names{
      {1, "value"},  {2, "maximum"},     {3, "minimum"}, {4, "number"},  {5, "sum"},
      {6, "average"}, {7, "median"},     {8, "recode"},  {9, "expression"}, {10, "sample"},
      {11, "ratio"},  {12, "fraction"},  {13, "indicator"}, {14, "switch"}};
  return names;
}

// Being noreturn lets asInteger and asReal end with this call and no return statement.
[[noreturn]] void invalidType() { throw vor::exception("Invalid DEFINE type"); }

}  // namespace

const std::string& defineKindName(std::int32_t kind) {
  // Static, because the function answers a reference that must outlive the call.
  static const std::string empty;
  const auto& names = kindNames();
  auto it = names.find(kind);
  return it == names.end() ? empty : it->second;
}

TVorDefine::TVorDefine(TVorEntity* entity, std::int32_t kindCode) : TVorVariableInternal(entity), kind(kindCode) {
  // A size of -1 means that none was given: setString then stores nothing, and copyAttributesFrom
  // may take over the model's size.
  setSize(-1);
  setLocal(true);
  setDefine(true);
}

TVorDefine::~TVorDefine() = default;

void TVorDefine::open() {
  auto reader = std::make_shared<TVorVariableLocal>(entity());
  reader->setName(name());
  reader->setFileName(saveFile);
  reader->setType(type());
  // The reader tells the saved missing and not-applicable codes apart by the define's own codes.
  reader->setMissing(missing());
  reader->setNotapp(notapp());
  reader->open();
  // Stored only after opening has succeeded; if open throws, the previous reader stays in place.
  savedReader = std::move(reader);
}

void TVorDefine::close() {
  if (savedReader) savedReader->close();
}

bool TVorDefine::next() {
  if (!savedReader) return false;
  const bool more = savedReader->next();
  // The define's type selects real values. Otherwise a text from the reader is taken when there is
  // one, and an integer when asString answers null.
  if (type() == VAR_TYPE_REAL) {
    currentValue = savedReader->asReal();
  } else if (const char* text = savedReader->asString(); text != nullptr) {
    currentValue = std::string(text);
  } else {
    currentValue = savedReader->asInteger();
  }
  // A define read back is tallied by its state like any stored variable.
  setState(savedReader->state());
  return more;
}

std::int64_t TVorDefine::asInteger() {
  if (const auto* i = std::get_if<std::int64_t>(&currentValue)) return *i;
  // Cuts towards zero: 2.9 gives 2 and -2.9 gives -2.
  if (const auto* d = std::get_if<double>(&currentValue)) return static_cast<std::int64_t>(*d);
  invalidType();
}

double TVorDefine::asReal() {
  if (const auto* i = std::get_if<std::int64_t>(&currentValue)) return static_cast<double>(*i);
  if (const auto* d = std::get_if<double>(&currentValue)) return *d;
  invalidType();
}

const char* TVorDefine::asString() {
  if (const auto* s = std::get_if<std::string>(&currentValue)) return s->c_str();
  if (const auto* i = std::get_if<std::int64_t>(&currentValue)) {
    // The number is formatted into a member, so the next call on a number overwrites the text
    // behind an earlier pointer.
    text_ = fmt::format("{}", *i);
  } else {
    text_ = fmt::format("{}", std::get<double>(currentValue));
  }
  return text_.c_str();
}

vor::vor_variant TVorDefine::value() {
  if (currentValue.valueless_by_exception()) invalidType();
  return std::visit([](const auto& v) { return vor::vor_variant(v); }, currentValue);
}

void TVorDefine::setString(const char* value) {
  const std::int32_t limit = size();
  if (limit < 0 || value == nullptr) return;
  std::string text(value);
  // With size 5 "abcdefg" becomes "abcde"; size 0 means no limit.
  if (limit > 0 && text.size() >= static_cast<std::size_t>(limit)) text.resize(static_cast<std::size_t>(limit));
  currentValue = std::move(text);
}

std::vector<TVorDefine*> TVorDefine::expand(const TVorConstantAdder&) { return {}; }

// The steps build on each other: a kind that infers nothing becomes integer, and decimals then
// turn integer into real. A NUMBER define with 2 decimals goes from none to integer to real; with
// 0 or -1 decimals it stays integer.
void TVorDefine::finishType() {
  inferType();
  if (type() == VAR_TYPE_NONE) setType(VAR_TYPE_INTEGER);
  if (decimals > 0 && type() == VAR_TYPE_INTEGER) setType(VAR_TYPE_REAL);
}

void TVorDefine::saveVariable() {
  if (!writer) return;
  switch (type()) {
    case VAR_TYPE_INTEGER: writer->writeInteger(asInteger()); break;
    // A truth value that is not in the regular state is saved as 0, the same as false.
    case VAR_TYPE_BOOLEAN: writer->writeInteger(state() == VAR_STATE_REGULAR && asInteger() != 0 ? 1 : 0); break;
    case VAR_TYPE_REAL: writer->writeReal(asReal()); break;
    case VAR_TYPE_STRING: writer->writeString(asString()); break;
    default: break;
  }
  // Counts calls, one for each record; destroyDefine compares the sum with the entity's records.
  ++written_;
}

// Both bounds belong to the range: with 1-5 and 7-9 the value 5 passes and 6 becomes missing. An
// empty list of ranges lets no value pass.
void TVorDefine::checkRange() {
  const double v = vor::variant_to_double(value());
  for (const auto& [low, high] : validRanges()) {
    if (low <= v && v <= high) return;
  }
  if (!missing().has_value()) throw vor::exception("Variable has range but missing value is not found");
  setState(VAR_STATE_MISSING);
  // The missing code replaces the value as well, because saveVariable writes the value of a number
  // and not its state.
  currentValue = *missing();
}

void TVorDefine::initDefine() {
  written_ = 0;
  if (writer) writer->open();
}

void TVorDefine::destroyDefine() {
  if (!writer) return;
  // Values kept in memory leave no file to check or commit and do not join the entity's variables.
  if (writer->inMemory()) {
    writer->close();
    return;
  }
  writer->close();
  // Under a selection fewer records reach the writer than the entity holds; joining such a file
  // would pair later reads with the wrong records.
  TVorEntity* owner = entity();
  const std::int64_t records = owner->recordCount(false);
  if (written_ != records) {
    auto* raw = dynamic_cast<TVorDefineWriterRaw*>(writer.get());
    if (raw != nullptr) raw->removeFile();
    throw vor::exception(fmt::format("DEFINE {} wrote {} values for {} records of its entity; it was not saved",
                                     fullName(), written_, records));
  }
  // Commit and joining the entity come after the count check, so a rejected define leaves the
  // dictionary unchanged.
  if (auto* raw = dynamic_cast<TVorDefineWriterRaw*>(writer.get())) raw->commit();
  owner->addVariable(this);
  owner->dictionary()->setDirty(true);
}

double TVorDefine::weightValue() {
  if (!weight.has_value()) return 1.0;
  if (const auto* constant = std::get_if<double>(&*weight)) return *constant;
  auto* variable = dynamic_cast<TVorVariableInternal*>(std::get<TVorVariable*>(*weight));
  // A weight variable of another class also weighs 0, so its record adds nothing.
  if (variable == nullptr || variable->state() != VAR_STATE_REGULAR) return 0.0;
  return variable->asDouble();
}

void TVorDefine::copyAttributesFrom(TVorVariable* model) {
  // The type comes first because the branches below depend on it: a define without a type takes
  // the model's and then also its codes or its size.
  if (type() == VAR_TYPE_NONE) setType(model->type());
  if (label().empty()) setLabel(model->label());
  if (group().empty()) setGroup(model->group());
  // Null for a model that is not a define; documentation, default value and valid ranges are then
  // not copied.
  auto* modelDefine = model->define() ? dynamic_cast<TVorDefine*>(model) : nullptr;
  if (documentation().empty() && modelDefine != nullptr) setDocumentation(model->documentation());
  if (valueLabels().empty()) {
    for (const auto* label : model->valueLabels()) addValueLabel(label->value, label->label);
  }
  if (type() == VAR_TYPE_INTEGER || type() == VAR_TYPE_REAL || type() == VAR_TYPE_BOOLEAN) {
    if (!defaultValue.has_value() && modelDefine != nullptr && modelDefine->defaultValue.has_value()) {
      defaultValue = modelDefine->defaultValue;
    }
    if (!missing().has_value() && model->missing().has_value()) setMissing(model->missing());
    if (!notapp().has_value() && model->notapp().has_value()) setNotapp(model->notapp());
  }
  if (type() == VAR_TYPE_STRING && size() == -1 && model->type() == VAR_TYPE_STRING) setSize(model->size());
  if (validRanges().empty() && modelDefine != nullptr) setValidRanges(modelDefine->validRanges());
}

void TVorDefine::resetToDefault() {
  if (defaultValue.has_value()) {
    // The default is held as a double even for an integer define; asInteger turns 3.0 back into 3.
    currentValue = *defaultValue;
    setState(VAR_STATE_REGULAR);
  } else {
    // Only the state changes here; the last value stays in place.
    setState(VAR_STATE_MISSING);
  }
}

void TVorDefineExpression::resetDefine() {
  if (defaultValue.has_value()) {
    resetToDefault();
    return;
  }
  setState(VAR_STATE_MISSING);
  // Unlike resetToDefault this also replaces the value, so the last record's result is not saved
  // again for a record without one.
  if (missing().has_value()) currentValue = *missing();
}

void TVorDefineSwitch::inferType() {
  // The first case decides for all. Without cases the type stays as it is and finishType falls
  // back to integer.
  if (!cases.empty()) setType(static_cast<eVarType>(cases.front().value.type));
}

void TVorDefineNumber::computeDefine() {
  // The value must hold an integer, otherwise std::get throws; resetDefine puts the integer 0
  // there, so the next record gets 1.
  currentValue = std::get<std::int64_t>(currentValue) + 1;
  setState(VAR_STATE_REGULAR);
}

TVorDefineSample::TVorDefineSample(TVorEntity* entity) : TVorDefine(entity, 10), generator_(vor::seededGenerator()) {}

void TVorDefineSample::inferType() {
  // A random number leaves its type open, and finishType makes it integer.
  if (!random) setType(VAR_TYPE_BOOLEAN);
}

// Answers 0 up to interval - 1, for example 17 % 5 = 2. The interval must be at least 1.
std::int32_t TVorDefineSample::draw() {
  return static_cast<std::int32_t>(generator_() % static_cast<std::uint32_t>(interval));
}

void TVorDefineSample::setInterval(std::int32_t n) {
  // Set before the draw, which divides by it. A seed influences the start position only when it is
  // given before this call.
  interval = n;
  position = draw();
}

void TVorDefineSample::computeDefine() {
  if (random) {
    // With interval 4 and start position 2 the other branches mark records 2, 6, 10 and so on: the
    // first record counts up to 3, the second reaches 4 and sets the position back to 0.
    currentValue = std::int64_t{draw()};
  } else if (++position == interval) {
    currentValue = std::int64_t{1};
    position = 0;
  } else {
    currentValue = std::int64_t{0};
  }
  setState(VAR_STATE_REGULAR);
}

// The define owns the table, and deleting it needs the full class, which this file includes.
TVorDefineMedian::~TVorDefineMedian() { delete output; }

void TVorDefineMinMax::inferType() {
  // Any other source leaves the type open, so finishType makes it integer.
  if (source != nullptr && source->type() == VAR_TYPE_REAL) setType(VAR_TYPE_REAL);
}

void TVorDefineRecode::inferType() {
  for (const auto& item : items) {
    // A single truth value among the outputs makes the whole define boolean; with none, or without
    // items, it is integer.
    if (item.outputKind == VAR_TYPE_BOOLEAN) {
      setType(VAR_TYPE_BOOLEAN);
      return;
    }
  }
  setType(VAR_TYPE_INTEGER);
}
