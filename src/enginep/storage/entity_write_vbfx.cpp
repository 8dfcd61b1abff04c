// The writing side of entity files: database creation opens one file per entity, hands a column
// writer to each variable, writes one pointer value per parent record into the parent's file and
// closes the file when the source is done. The whole file is one buffered row group.
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <climits>

#include "storage/dictionary_vbfx.h"
#include "storage/entity_internal_vbfx.h"
#include "storage/gathered_column.h"
#include "storage/parquet_settings.h"
#include "storage/variable_vbfx.h"
#include "vorengine/creation_info.h"
#include "vorengine/exception.h"
#include "vorengine/utils.h"

namespace pq = vor::pq;

namespace vor {

// The name is lower-cased here because handOutWriters lower-cases variable names the same way
// before it asks for their column; the two must agree or a variable finds no writer. A type
// outside the four cases throws, so an active variable of such a type stops makeEntitySchema
// before a file is opened.
pq::schema::NodePtr makeParquetColumn(TVorVariable* variable) {
  const std::string name = toLowerCopy(variable->name());
  switch (variable->type()) {
    case VAR_TYPE_INTEGER: return pq::schema::PrimitiveNode::Make(name, pq::Repetition::REQUIRED, pq::Type::INT64);
    case VAR_TYPE_REAL: return pq::schema::PrimitiveNode::Make(name, pq::Repetition::REQUIRED, pq::Type::DOUBLE);
    case VAR_TYPE_BOOLEAN: return pq::schema::PrimitiveNode::Make(name, pq::Repetition::REQUIRED, pq::Type::BOOLEAN);
    case VAR_TYPE_STRING:
      return pq::schema::PrimitiveNode::Make(name, pq::Repetition::REQUIRED, pq::Type::BYTE_ARRAY,
                                             pq::ConvertedType::UTF8);
    default:
      throw vor::exception(fmt::format("Variable {} of type {} has no column", variable->fullName(),
                                       static_cast<int>(variable->type())));
  }
}

// The order of the fields is a contract. pourPart matches a part's columns to the file's by
// position and takes the first ones to be the pointers, one per non-virtual child in the order of
// children(). With children A, B (virtual) and C, column 0 is "a@ptr" and column 1 is "c@ptr".
std::shared_ptr<pq::schema::GroupNode> makeEntitySchema(TVorEntityInternalVbfx* entity, bool withSdc) {
  const std::string lower = toLowerCopy(entity->name());
  pq::schema::NodeVector fields;
  for (auto* child : entity->children()) {
    if (child->isVirtual()) continue;
    fields.push_back(pq::schema::PrimitiveNode::Make(toLowerCopy(child->name()) + "@ptr", pq::Repetition::REQUIRED,
                                                     pq::Type::INT32));
  }
  if (entity->parent() != nullptr) {
    if (withSdc || entity->sdcVariable()) {
      fields.push_back(pq::schema::PrimitiveNode::Make(lower + "@sdc", pq::Repetition::REQUIRED, pq::Type::DOUBLE));
    }
    if (entity->cmpcodeVariable()) {
      fields.push_back(pq::schema::PrimitiveNode::Make(lower + "@cmpcode", pq::Repetition::REQUIRED,
                                                       pq::Type::BYTE_ARRAY, pq::ConvertedType::UTF8));
    }
  }
  for (auto* variable : entity->allVariables()) {
    // handOutWriters skips inactive variables too, so it never asks for a column left out here.
    if (variable->active()) fields.push_back(makeParquetColumn(variable));
  }
  return std::static_pointer_cast<pq::schema::GroupNode>(
      pq::schema::GroupNode::Make(lower, pq::Repetition::REQUIRED, fields));
}

}  // namespace vor

namespace {

// Answers null for a null variable as well as for one of another class, so callers can pass an
// optional variable straight in and test only the result.
TVorVariableInternalVbfx* writable(TVorVariable* variable) {
  return dynamic_cast<TVorVariableInternalVbfx*>(variable);
}

}  // namespace

// columnOf turns a lower-cased column name into its writer, in the open row group or among the
// gathered columns, so both modes share this walk. The variables and pointerWriters_ get plain
// pointers: the writers stay owned by the file writer or by gathered_, and closeWrite has to take
// them back.
template <typename ColumnOf>
void TVorEntityInternalVbfx::handOutWriters(ColumnOf columnOf) {
  // Writers go out in schema order: pointers, then "@sdc" and "@cmpcode" (not for the root), then
  // the active variables.
  for (auto* child : children()) {
    if (child->isVirtual()) continue;
    pointerWriters_[child->name()] = dynamic_cast<pq::Int32Writer*>(columnOf(vor::toLowerCopy(child->name()) + "@ptr"));
  }
  const std::string lower = vor::toLowerCopy(name());
  if (parent() != nullptr) {
    if (auto* sdc = writable(sdcVariable().get())) {
      sdc->setWriter(columnOf(lower + "@sdc"));
      if (loadState_) loadState_->hasSdc = true;
    }
    if (auto* cmpcode = writable(cmpcodeVariable().get())) {
      cmpcode->setWriter(columnOf(lower + "@cmpcode"));
      if (loadState_) loadState_->hasCmpcode = true;
    }
  }
  for (auto* variable : allVariables()) {
    if (!variable->active()) continue;
    if (auto* v = writable(variable)) v->setWriter(columnOf(vor::toLowerCopy(variable->name())));
  }
  // Every opening starts the pointers afresh, so the first writePointer call after it is dropped
  // again.
  skipFirstPointer_ = true;
}

// Opens this entity's file, or only the in-memory columns when gathering. The user data is cast
// unchecked, so while writing it must be null or a TVorDatabaseCreationInfo.
void TVorEntityInternalVbfx::openWrite(int fileIndex) {
  if (gathering_) {
    openGathering();
    return;
  }
  auto* info = dictionary() != nullptr ? static_cast<TVorDatabaseCreationInfo*>(dictionary()->userData()) : nullptr;
  if (info == nullptr) {
    throw vor::exception(
        fmt::format("Entity [{}]: the dictionary has no creation information to name its file", name()));
  }
  // The index is padded to at least three digits: database "Demo" with index 7 gives
  // "demo007.vbfx", with index 1234 "demo1234.vbfx".
  const std::string file =
      vor::toLowerCopy(fmt::format("{}{:0>3}.vbfx", vor::toLowerCopy(info->database.name), fileIndex));
  const std::string path = fmt::format("{}/{}", info->database.folder, file);
  if (auto* vbfx = dynamic_cast<TVorDictionaryVbfx*>(dictionary())) {
    vbfx->entityFiles()[vor::toLowerCopy(name())] = file;
  }
  spdlog::debug("TVorEntityInternalVbfx::openWrite {}: [{}]", name(), path);

  // Done before the file is opened, so that if opening fails no child can still reach a writer of
  // an earlier file: the raised version makes writePointer look its writer up again.
  pointerWriters_.clear();
  ++pointerWritersVersion_;
  rowGroup_ = nullptr;
  heldPointers_.clear();
  pq::RowGroupWriter* rowGroup = nullptr;
  std::shared_ptr<pq::schema::GroupNode> schema = vor::makeEntitySchema(this, sdcVariable() != nullptr);
  try {
    fileWriter_ = vor::openParquetFileWriter(info->database.encrypted, path, schema, writesAlone_);
    rowGroup = fileWriter_->AppendBufferedRowGroup();
  } catch (const pq::ParquetException& e) {
    // Without a file writer, a later closeWrite returns at once.
    fileWriter_.reset();
    throw vor::exception(fmt::format("Entity [{}] cannot write file [{}]: {}", name(), path, e.what()));
  }
  // Set only once the row group exists; pourPart, finishParts and sealWrite read null as no open
  // file.
  rowGroup_ = rowGroup;
  const pq::SchemaDescriptor* columns = fileWriter_->schema();
  handOutWriters([&](const std::string& column) { return rowGroup->column(columns->ColumnIndex(column)); });
}

void TVorEntityInternalVbfx::openGathering() {
  pointerWriters_.clear();
  ++pointerWritersVersion_;
  // The schema is built exactly as openWrite builds it, which is what lets pourPart pair the
  // columns by position.
  gatheredSchema_.Init(vor::makeEntitySchema(this, sdcVariable() != nullptr));
  gathered_.clear();
  for (int i = 0; i < gatheredSchema_.num_columns(); ++i) {
    gathered_.push_back(vor::makeGatheredColumn(gatheredSchema_.Column(i)));
  }
  handOutWriters([&](const std::string& column) {
    // A negative index becomes a huge one in the cast, so at() throws rather than reading outside
    // the vector.
    return gathered_.at(static_cast<std::size_t>(gatheredSchema_.ColumnIndex(column))).get();
  });
}

std::pair<std::string_view, std::string_view> TVorEntityInternalVbfx::gatheredTextEnds(
    const std::string& column) const {
  // The schema is asked only once openGathering has filled it; before that the answer is empty.
  const int index = gatheredSchema_.num_columns() > 0 ? gatheredSchema_.ColumnIndex(column) : -1;
  if (index < 0 || static_cast<std::size_t>(index) >= gathered_.size()) return {};
  const auto* texts =
      dynamic_cast<const vor::TGatheredColumn<pq::ByteArrayType>*>(gathered_[static_cast<std::size_t>(index)].get());
  if (texts == nullptr) return {};
  return {texts->text(false), texts->text(true)};
}

void TVorEntityInternalVbfx::pourPart(const TVorEntityInternalVbfx& part, bool continues,
                                      const std::vector<std::int64_t>& childShift) {
  if (rowGroup_ == nullptr) throw vor::exception(fmt::format("Entity [{}] has no open file to take a part", name()));
  const int columns = rowGroup_->num_columns();
  if (static_cast<std::size_t>(columns) != part.gathered_.size()) {
    throw vor::exception(fmt::format("Entity [{}]: a part gathered {} columns, the file has {}", name(),
                                     part.gathered_.size(), columns));
  }
  std::vector<std::string> childNames;
  for (auto* child : children()) {
    if (!child->isVirtual()) childNames.push_back(child->name());
  }
  const std::size_t pointers = childNames.size();
  if (childShift.size() != pointers) {
    throw vor::exception(fmt::format("Entity [{}]: a part's pointers do not fit", name()));
  }
  // Resizing keeps what earlier parts left held; after openWrite all entries start empty.
  heldPointers_.resize(pointers);
  for (int i = 0; i < columns; ++i) {
    const auto column = static_cast<std::size_t>(i);
    const pq::ColumnWriter& from = *part.gathered_[column];
    pq::ColumnWriter& to = *rowGroup_->column(i);
    if (from.descr()->name() != to.descr()->name()) {
      throw vor::exception(fmt::format("Entity [{}]: a part's column {} stands where the file has {}", name(),
                                       from.descr()->name(), to.descr()->name()));
    }
    if (column >= pointers) {
      // When the record continues, its values are already in the file from the part before, so one
      // row is left out of each value column. The pointer columns below lose one entry to match,
      // which keeps all columns equally long.
      vor::appendGathered(to, from, continues ? 1 : 0);
      continue;
    }
    // A pointer is the count of the child's records up to the end of the parent's record.
    const auto& counts = dynamic_cast<const vor::TGatheredColumn<pq::Int32Type>&>(from);
    auto& writer = dynamic_cast<pq::Int32Writer&>(to);
    // A part without records leaves the held pointer as it is for the next part.
    if (counts.size() == 0) continue;
    std::optional<std::int64_t>& held = heldPointers_[column];
    // The counts only grow: the last is the greatest.
    const std::int64_t last = counts.value(counts.size() - 1) + childShift[column];
    // The sum is made in 64 bits and tested before this column takes anything from the part, so
    // the narrowing casts below, and later that of the held value, cannot overflow.
    if (last > INT32_MAX) {
      throw vor::exception(fmt::format("Entity [{}] has more than {} records", childNames[column], INT32_MAX));
    }
    // A record that goes on in the part ends where the part's first record ends: the pointer held
    // for it goes, and the part's first stands for both.
    if (held && !continues) writer.Append(static_cast<std::int32_t>(*held));
    // Stops before the last pointer, which is held instead. Take counts 2, 5 with shift 0, then 1,
    // 4 with shift 5. Without continuation the file gets 2, 5, 6 and holds 9; with it the held 5
    // is dropped, giving 2, 6 and again 9 held. A part of one record writes nothing here, so a
    // record can run on through several parts.
    for (std::size_t k = 0; k + 1 < counts.size(); ++k) {
      writer.Append(static_cast<std::int32_t>(counts.value(k) + childShift[column]));
    }
    held = last;
  }
}

// Must run after the last pourPart and before sealWrite and closeWrite: the first ends the taking
// of values, the second discards what is held. Left out, each pointer column that took pointers
// would be one short of its records. A second call finds nothing held.
void TVorEntityInternalVbfx::finishParts() {
  for (std::size_t i = 0; i < heldPointers_.size(); ++i) {
    if (!heldPointers_[i] || rowGroup_ == nullptr) continue;
    dynamic_cast<pq::Int32Writer&>(*rowGroup_->column(static_cast<int>(i)))
        .Append(static_cast<std::int32_t>(*heldPointers_[i]));
  }
  heldPointers_.clear();
}

void TVorEntityInternalVbfx::sealWrite() {
  if (gathering_ || rowGroup_ == nullptr) return;
  try {
    rowGroup_->Seal();
  } catch (const pq::ParquetException& e) {
    throw vor::exception(fmt::format("Entity [{}] cannot finish its file: {}", name(), e.what()));
  }
}

// Called on the child, but the value lands in the parent's file, in the column the parent keeps
// under this child's name. The root has no parent and writes nothing.
void TVorEntityInternalVbfx::writePointer(int value) {
  // The column has no leading zero: calls with 0, 2, 2, 5 store 2, 2, 5, meaning three parent
  // records with 2, 0 and 3 children.
  if (skipFirstPointer_) {
    skipFirstPointer_ = false;
    return;
  }
  TVorEntity* const owner = parent();
  if (owner == nullptr) return;
  // The lookup by name is done once per parent and version, not per record. Each opening or
  // closing of the parent raises its version, so a writer that has since been destroyed is not
  // used again.
  if (owner != pointerParent_ || pointerParent_->pointerWritersVersion_ != pointerVersion_) {
    auto* parentEntity = dynamic_cast<TVorEntityInternalVbfx*>(owner);
    if (parentEntity == nullptr) return;
    const auto it = parentEntity->pointerWriters_.find(name());
    pointerParent_ = parentEntity;
    pointerVersion_ = parentEntity->pointerWritersVersion_;
    // A missing writer is remembered as null too, and later calls return early until the version
    // changes.
    pointerWriter_ = it != parentEntity->pointerWriters_.end() ? it->second : nullptr;
  }
  if (pointerWriter_ == nullptr) return;
  const std::int32_t count = value;
  try {
    pointerWriter_->Append(count);
  } catch (const pq::ParquetException& e) {
    throw vor::exception(fmt::format("Entity [{}] cannot write its pointer column: {}", name(), e.what()));
  }
}

// The row counts are logged while the column writers still live, then every pointer to them is
// withdrawn, and only then is the file closed.
void TVorEntityInternalVbfx::closeWrite() {
  if (gathering_) {
    // The gathered values stay for the whole database to take; no variable keeps a writer.
    for (auto* variable : allVariables()) {
      if (auto* v = writable(variable)) v->setWriter(nullptr);
    }
    if (auto* sdc = writable(sdcVariable().get())) sdc->setWriter(nullptr);
    if (auto* cmpcode = writable(cmpcodeVariable().get())) cmpcode->setWriter(nullptr);
    pointerWriters_.clear();
    ++pointerWritersVersion_;
    return;
  }
  if (!fileWriter_) return;
  rowGroup_ = nullptr;
  heldPointers_.clear();
  const auto flush = [] { spdlog::default_logger()->flush(); };
  spdlog::debug("TVorEntityInternalVbfx::closeWrite {}", name());
  flush();
  for (auto* child : children()) {
    if (child->isVirtual()) continue;
    const auto it = pointerWriters_.find(child->name());
    const std::int64_t rows = it != pointerWriters_.end() && it->second != nullptr ? it->second->rows_written() : 0;
    spdlog::debug("  {}@ptr: {} rows", child->name(), rows);
    flush();
  }
  for (auto* variable : allVariables()) {
    if (!variable->active()) continue;
    auto* v = writable(variable);
    const std::int64_t rows = v != nullptr && v->columnWriter() != nullptr ? v->columnWriter()->rows_written() : 0;
    spdlog::debug("  {} {} rows", variable->fullName(), rows);
    flush();
    // The column writers die with the file writer: no variable may keep one.
    if (v != nullptr) v->setWriter(nullptr);
  }
  if (auto* sdc = writable(sdcVariable().get())) sdc->setWriter(nullptr);
  if (auto* cmpcode = writable(cmpcodeVariable().get())) cmpcode->setWriter(nullptr);
  pointerWriters_.clear();
  ++pointerWritersVersion_;
  // Moved to a local so that the entity has no file writer left even when Close throws; another
  // closeWrite then does nothing, and the writer is destroyed on leaving.
  const auto writer = std::move(fileWriter_);
  try {
    writer->Close();
  } catch (const pq::ParquetException& e) {
    throw vor::exception(fmt::format("Entity [{}] cannot finish its file: {}", name(), e.what()));
  }
}
