/*
 * Finds the records that belong to a parent record by means of pointer files, whose entries are
 * running totals of child records. Entries p-1 and p enclose the children of parent record p: with
 * 0, 3, 5 the second parent owns records 4 and 5. open() maps the file, pointerEntry() reads it
 * with a bounds check, and positioning, lookup by code and counts per parent build on these two. A
 * record's code joins the codes of the levels below the root, and findRecord resolves it one level
 * at a time.
 */
#include "vorengine/entity_internal.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "foundation/mapped_file.h"
#include "foundation/messages.h"
#include "vorengine/dictionary.h"
#include "vorengine/exception.h"
#include "vorengine/utils.h"
#include "vorengine/variable.h"
#include "vorengine/variable_internal.h"

static_assert(std::endian::native == std::endian::little,
              "pointer files hold little-endian entries and are read in place");

// A read-only mapping of a whole pointer file.
class TVorPointerFile {
 public:
  explicit TVorPointerFile(const std::string& path) : file_(path) {}
  const char* data() const { return file_.data(); }
  std::size_t size() const { return file_.size(); }

 private:
  vor::MappedFile file_;
};

namespace {

// An empty pointer file stands for one parent record without children.
const std::int32_t kFallbackPointers[] = {1, 0};

// Closes what an operation opened, also when it leaves with an exception.
template <typename F>
class Finally {
 public:
  explicit Finally(F f) : f_(std::move(f)) {}
  // Destructors are noexcept by default, so an exception that left this one would end the program.
  ~Finally() {
    try {
      f_();
    } catch (...) {
      // Closing only releases resources; the operation's own outcome matters more.
    }
  }
  // A copy would run the closing function a second time.
  Finally(const Finally&) = delete;
  Finally& operator=(const Finally&) = delete;

 private:
  F f_;
};

// Throws instead of returning null, so callers use the result unchecked. A null entity fails the
// cast and throws as well.
TVorEntityInternal* asInternal(TVorEntity* entity, const char* operation) {
  auto* internal = dynamic_cast<TVorEntityInternal*>(entity);
  if (internal == nullptr) {
    throw vor::exception(fmt::format("{}: entity [{}] has no record pointers", operation,
                                     entity != nullptr ? entity->name() : std::string()));
  }
  return internal;
}

// Gives null for a missing variable or one of another class, and leaves it to the caller whether
// that is an error.
TVorVariableInternal* internalVariable(TVorVariable* variable) {
  return dynamic_cast<TVorVariableInternal*>(variable);
}

}  // namespace

TVorEntityInternal::TVorEntityInternal(TVorDictionary* dictionary)
    : TVorEntity(dictionary), pointers_(nullptr), pointerCount_(0) {}

TVorEntityInternal::~TVorEntityInternal() {
  // index_ holds plain pointers to variables that the base destructor deletes once this body has
  // run.
  index_.clear();
  sdcVariable_.reset();
  cmpcodeVariable_.reset();
  mapping_.reset();
}

// Name and alias are indexed as they are now, so both must be set before the variable is added; a
// later change would not reach index_.
void TVorEntityInternal::addVariable(TVorVariable* variable) {
  TVorEntity::addVariable(variable);
  index_.emplace(variable->name(), variable);
  if (!variable->alias().empty()) index_.emplace(variable->alias(), variable);
}

// The entity's own index goes first, then with deep each child's branch in turn. Without deep the
// children are not asked, not even virtual ones.
TVorVariable* TVorEntityInternal::findVariable(const std::string& name, bool deep) {
  const auto it = index_.find(name);
  if (it != index_.end()) return it->second;
  if (deep) {
    for (auto* child : children()) {
      if (auto* found = child->findVariable(name, true)) return found;
    }
  }
  return nullptr;
}

void TVorEntityInternal::open() {
  if (mapping_) return;
  // A root without a file of its own has nothing to map: its one record is implicit.
  if (parent() == nullptr && fileName().empty()) return;
  // Reached only while no file is mapped, so opening a mapped entity again keeps its position.
  // After a fresh open the range must be set, by positionOnParent or setRecordRange, before
  // records are stepped through.
  current_ = first_ = last_ = 0;
  const std::string path = fullFileName();
  if (vor::fileSize(path) != 0) {
    try {
      mapping_ = std::make_shared<TVorPointerFile>(path);
    } catch (const std::exception&) {
      throw vor::errorException(7, name(), path);
    }
    // The entries are read straight from the mapping, so pointers_ must not outlive mapping_, and
    // close() drops both. A file of 10 bytes gives two entries.
    pointers_ = reinterpret_cast<const std::int32_t*>(mapping_->data());
    // Trailing bytes that do not make a whole entry are never read.
    pointerCount_ = mapping_->size() / sizeof(std::int32_t);
  } else {
    // With entries 1 and 0, positionOnParent sets first_ to 2, last_ to 0 and current_ to 1, so
    // the first next() already returns false.
    pointers_ = kFallbackPointers;
    pointerCount_ = 2;
  }
}

void TVorEntityInternal::close() {
  if (!mapping_) return;
  mapping_.reset();
  pointers_ = nullptr;
  pointerCount_ = 0;
}

std::int32_t TVorEntityInternal::pointerEntry(std::int64_t index) {
  if (pointers_ == nullptr) {
    throw vor::exception(fmt::format("The pointer file of entity [{}] is not open", name()));
  }
  // Stops a parent record number that the file does not cover: with three entries the indexes 0 to
  // 2 are read and 3 throws.
  if (index < 0 || static_cast<std::uint64_t>(index) >= pointerCount_) {
    throw vor::exception(
        fmt::format("Corrupt pointer file [{}] for entity [{}]", fullFileName(), name()));
  }
  return pointers_[index];
}

// Reads the file itself rather than the mapping, so the entity need not be open. The root has one
// record without any file, an empty file gives 0 and a missing one throws.
std::int64_t TVorEntityInternal::recordCount(bool deep) {
  std::int64_t count = 1;
  if (parent() != nullptr) {
    const std::string path = fullFileName();
    if (!std::filesystem::exists(path)) throw vor::errorException(7, name(), path);
    count = 0;
    std::ifstream in(path, std::ios::binary);
    const auto size = vor::fileSize(path);
    if (in && size >= 4) {
      // The last whole entry is the entity's total.
      std::int32_t last = 0;
      // Integer division drops an incomplete last entry: 4003 bytes hold 1000 whole entries, and
      // the last of them starts at 3996.
      in.seekg((size / 4 - 1) * 4);
      if (in.read(reinterpret_cast<char*>(&last), sizeof last)) count = last;
    }
  }
  if (deep) {
    for (auto* child : children()) {
      if (!child->isVirtual()) count += child->recordCount(true);
    }
  }
  return count;
}

std::int64_t TVorEntityInternal::activeRecordCount(bool deep) {
  std::int64_t count = recordCount(false);
  if (deep) {
    for (auto* child : children()) {
      // An inactive child cuts off its whole branch, active grandchildren included. The active
      // flag of the entity asked is not looked at.
      if (!child->isVirtual() && child->active()) count += child->activeRecordCount(true);
    }
  }
  return count;
}

std::vector<std::pair<std::string, int>> TVorEntityInternal::childRecordCounts(
    const std::string& code) {
  if (!selectable()) throw vor::exception(fmt::format("Entity '{}' not selectable", name()));
  std::vector<std::pair<std::string, int>> out;
  // Closes all entities of the dictionary, also those that were open before the call, so the
  // positions others hold in mapped files do not survive it.
  Finally closeAll([this] {
    if (dictionary() != nullptr) dictionary()->forEachEntity([](TVorEntity* e) { e->close(); });
  });
  open();
  for (auto* child : children()) {
    if (child->isVirtual()) continue;
    auto* internal = asInternal(child, "childRecordCounts");
    internal->open();
    // childRange returns the end first, so the names must stay in this order. The code is that of
    // a record of this entity, and each child is followed in the output by its own descendants.
    const auto [end, begin] = internal->childRange(code);
    out.emplace_back(child->name(), end - begin);
    appendDescendantCounts(child, begin, end, out);
  }
  return out;
}

// Puts the codes of the levels below the root together from the top: parent code 01 and own code
// 003 give 01003. An entity without a usable code variable adds its record number, unpadded.
std::string TVorEntityInternal::currentCode() {
  if (parent() == nullptr) return {};
  std::string own;
  if (auto* code = internalVariable(codeVar())) {
    own = code->codeText();
  } else {
    own = fmt::format("{}", currentRecord());
  }
  codeText_ = parent()->currentCode() + own;
  return codeText_;
}

bool TVorEntityInternal::next() {
  // Steps before testing, because positionOnParent leaves current_ one before the first record.
  ++current_;
  return current_ <= last_;
}

std::vector<std::pair<std::string, std::string>> TVorEntityInternal::childRecords(
    const std::string& code, const std::string& childName) {
  TVorEntity* child = findEntity(childName, false);
  // An unknown child gives an empty list, whereas one that is not selectable throws.
  if (child == nullptr || child->parent() != this) return {};
  if (!child->selectable()) {
    throw vor::exception(fmt::format("Entity '{}' not selectable", childName));
  }
  std::vector<TVorEntity*> chain;
  for (TVorEntity* e = child; e != nullptr; e = e->parent()) chain.insert(chain.begin(), e);
  // Set up before the first open, so that a failure halfway up or down the chain still closes what
  // was opened.
  Finally closeChain([&chain] {
    for (auto* e : chain) e->close();
  });
  for (auto* e : chain) {
    e->open();
    if (auto* v = internalVariable(e->codeVar())) v->enableSeek();
    if (auto* v = internalVariable(e->labelVar())) v->enableSeek();
  }
  return asInternal(child, "childRecords")->recordCodes(code);
}

std::int64_t TVorEntityInternal::currentRecord() { return current_; }

std::int64_t TVorEntityInternal::parentRecord(TVorEntity* parent) {
  // The result of the cast is kept for the last parent, so repeated calls with the same one skip
  // the dynamic_cast. 0 stands for a parent that has no record position.
  if (parent != castParent_) {
    castParent_ = parent;
    castParentInternal_ = dynamic_cast<TVorEntityInternal*>(parent);
  }
  return castParentInternal_ != nullptr ? castParentInternal_->currentRecord() : 0;
}

// With entries 0, 3, 5 and parent record 2, first_ becomes 4, last_ 5 and current_ 3, so next()
// steps to 4 and 5 and then returns false. A parent without a position counts as record 1, which
// suits children of the root. Bad entries show up as exceptions, not as a false result.
bool TVorEntityInternal::positionOnParent(TVorEntity* parent) {
  std::int64_t p = 1;
  if (const std::int64_t record = parentRecord(parent); record != 0) p = record;
  if (p < 1) p = 1;
  const std::int64_t before = pointerEntry(p - 1);
  last_ = pointerEntry(p);
  first_ = before + 1;
  current_ = before;
  return true;
}

void TVorEntityInternal::setRecordRange(int first, int last, int current) {
  first_ = first;
  last_ = last;
  current_ = current;
}

bool TVorEntityInternal::inRange() { return current_ <= last_; }

void TVorEntityInternal::removeChild(int index) {
  auto& kids = childList();
  if (index < 0 || static_cast<std::size_t>(index) >= kids.size()) {
    throw vor::exception(fmt::format("Invalid child index [{}] for entity [{}]", index, name()));
  }
  // The child is only taken off the list, not deleted, so the caller must already hold the pointer
  // and owns it from here on.
  kids.erase(kids.begin() + index);
}

bool TVorEntityInternal::hasSdc() { return false; }
void TVorEntityInternal::openWrite(int) {}
void TVorEntityInternal::closeWrite() {}
void TVorEntityInternal::writePointer(int) {}
void* TVorEntityInternal::createLoadState(void*) { return nullptr; }
void* TVorEntityInternal::loadState() { return nullptr; }

// Returns the zero-based index of the record with this code, twice, or nothing if a level has no
// match; callers here use the second number. For 01003 with a code size of 3, the parent resolves
// 01 to index 0, entries 0 and 3 limit the scan to indexes 0 to 2, and 003 is compared with those
// alone. The root ends the recursion with index 0.
std::optional<std::pair<int, int>> TVorEntityInternal::findRecord(const std::string& code) {
  if (parent() == nullptr) return std::make_pair(1, 0);
  auto* codeVariable = internalVariable(codeVar());
  if (codeVariable == nullptr) {
    throw vor::exception(fmt::format("Entity [{}] has no code variable", name()));
  }
  const int n = codeVariable->size();
  if (n < 1) {
    throw vor::exception(fmt::format("Invalid code size [{}] for {}", n, codeVariable->fullName()));
  }
  if (code.size() < static_cast<std::size_t>(n)) {
    throw std::out_of_range(fmt::format("code [{}] is shorter than the code size {}", code, n));
  }
  // Leaves this entity closed even if the caller had opened it, so it must be opened again before
  // its entries are read.
  Finally closeBoth([this, codeVariable] {
    codeVariable->close();
    close();
  });
  open();
  const std::string parentPart = code.substr(0, code.size() - n);
  const std::string ownPart = code.substr(code.size() - n);
  const auto parentRecord = asInternal(parent(), "findRecord")->findRecord(parentPart);
  if (!parentRecord) return std::nullopt;
  const int i = parentRecord->second;
  std::int64_t start = pointerEntry(i);
  const std::int64_t end = pointerEntry(static_cast<std::int64_t>(i) + 1);
  if (start < 0 || start == 2147483647) start = 0;
  codeVariable->open();
  codeVariable->enableSeek();
  // Seeking counts records from 1 while k counts from 0, so step k compares record k+1.
  codeVariable->seek(start + 1);
  for (std::int64_t k = start; k < end; ++k) {
    codeVariable->next();
    if (codeVariable->codeText() == ownPart) {
      return std::make_pair(static_cast<int>(k), static_cast<int>(k));
    }
  }
  return std::nullopt;
}

// Returns the end first, then the begin, as zero-based bounds with the end excluded: entries 0, 3,
// 5 and parent index 1 give 5 and 3. This entity must already be open, while findRecord opens the
// parents itself. An unknown parent code gives an empty range.
std::pair<int, int> TVorEntityInternal::childRange(const std::string& parentCode) {
  if (parent() == nullptr) return {0, 0};
  const auto parentRecord = asInternal(parent(), "childRange")->findRecord(parentCode);
  if (!parentRecord) return {0, 0};
  const std::int64_t i = parentRecord->second;
  return {pointerEntry(i + 1), pointerEntry(i)};
}

std::vector<std::pair<std::string, std::string>> TVorEntityInternal::recordCodes(
    const std::string& parentCode) {
  const auto [end, begin] = childRange(parentCode);
  std::vector<std::pair<std::string, std::string>> out;
  // Covers an unknown parent code, a parent without children and the fallback entries, where the
  // end is 0 and the begin 1.
  if (end <= begin) return out;
  if (begin < 0) {
    throw vor::exception(
        fmt::format("Corrupt pointer file [{}] for entity [{}]", fullFileName(), name()));
  }
  auto* codeVariable = internalVariable(codeVar());
  if (codeVariable == nullptr) {
    throw vor::exception(fmt::format("Entity [{}] has no code variable", name()));
  }
  auto* labelVariable = internalVariable(labelVar());
  Finally closeBoth([codeVariable, labelVariable] {
    codeVariable->close();
    if (labelVariable != nullptr) labelVariable->close();
  });
  codeVariable->open();
  codeVariable->enableSeek();
  codeVariable->seek(begin + 1);
  if (labelVariable != nullptr) {
    labelVariable->open();
    labelVariable->enableSeek();
    labelVariable->seek(begin + 1);
  }
  // Code and label advance together, one next() each per record, or labels would end up beside the
  // wrong codes. Without a label variable the label stays empty.
  for (int k = begin; k < end; ++k) {
    codeVariable->next();
    std::string label;
    if (labelVariable != nullptr) {
      labelVariable->next();
      label = labelVariable->codeText();
    }
    out.emplace_back(codeVariable->codeText(), std::move(label));
  }
  return out;
}

// Children of neighbouring records are neighbours too, so two entries are enough for a whole
// range: records 0 up to 2 with entries 0, 3, 5 give 5 children. That range of children is then
// the input for the next level. Entities opened here are closed by childRecordCounts.
void TVorEntityInternal::appendDescendantCounts(TVorEntity* entity, int first, int last,
                                                std::vector<std::pair<std::string, int>>& out) {
  for (auto* child : entity->children()) {
    if (child->isVirtual()) continue;
    auto* internal = asInternal(child, "childRecordCounts");
    internal->open();
    const int a = internal->pointerEntry(first);
    const int b = internal->pointerEntry(last);
    out.emplace_back(child->name(), b - a);
    appendDescendantCounts(child, a, b, out);
  }
}

std::vector<std::string> TVorEntityInternal::columnAsString(const std::string&) {
  throw vor::exception("TVorEntityInternal::columnAsString not implemented");
}

std::vector<std::int64_t> TVorEntityInternal::columnAsInteger(const std::string&) {
  throw vor::exception("TVorEntityInternal::columnAsInteger not implemented");
}

std::vector<double> TVorEntityInternal::columnAsReal(const std::string&) {
  throw vor::exception("TVorEntityInternal::columnAsReal not implemented");
}
