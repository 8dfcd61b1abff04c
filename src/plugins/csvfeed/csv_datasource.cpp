// The "CSV" source over a whole file: opening it, its rows one at a time, the cutting of the file
// into parts ahead on the workers, its settings and bindings, and the factory.
#include "csv_datasource.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <future>

#include "csv_datasource_internal.h"
#include "vorengine/exception.h"
#include "vorengine/messages.h"
#include "vorengine/utils.h"
#include "vorengine/variable.h"

namespace {

constexpr const char* kTypeName = "CSV";
// No value a database keeps is longer: a longer field is refused without the rest of it in memory.
constexpr std::size_t kFieldBytes = 1 << 20;
// A part of the file with no row end in this many parts' bytes (64 MiB) is not cut: the rest is
// read row by row.
constexpr std::size_t kLongestRowParts = 256;

// The end of the last row of the text that starts at a row's start: just after its last line end
// outside quotes, read as the CSV reader reads quotes; 0 when the text ends no row.
std::size_t lastRowEnd(const char* text, std::size_t size, const vor::CsvFormat& format) {
  if (std::memchr(text, format.quote, size) == nullptr) {
    const void* end = memrchr(text, '\n', size);
    return end == nullptr ? 0 : static_cast<std::size_t>(static_cast<const char*>(end) - text) + 1;
  }
  std::size_t last = 0;
  bool atStart = true;
  bool quoted = false;
  for (std::size_t i = 0; i < size; ++i) {
    const char c = text[i];
    if (quoted) {
      if (c != format.quote) continue;
      if (i + 1 < size && text[i + 1] == format.quote) {
        ++i;
      } else {
        quoted = false;
      }
      continue;
    }
    if (c == format.delimiter) {
      atStart = true;
    } else if (c == '\n') {
      last = i + 1;
      atStart = true;
    } else if (c == '\r') {
      // Before a line end it changes nothing; elsewhere it is a character of the field.
      if (i + 1 < size && text[i + 1] != '\n') atStart = false;
    } else if (c == format.quote && atStart) {
      quoted = true;
      atStart = false;
    } else {
      atStart = false;
    }
  }
  return last;
}

}  // namespace

TCsvDatasource::TCsvDatasource() {
  csvFormat.delimiter = ',';
  csvFormat.quote = '"';
  csvFormat.header = true;
  csvFormat.anyWidth = false;
  csvFormat.fieldBytes = kFieldBytes;
}

TCsvDatasource::~TCsvDatasource() {
  stopAhead();
  for (auto* field : fieldList) delete field;
  fieldList.clear();
  fieldIndex.clear();
}

std::string TCsvDatasource::typeName() const { return kTypeName; }

void TCsvDatasource::initialize(std::map<std::string, std::string>&) {}

bool TCsvDatasource::open(const std::string& path) {
  endOfData = false;
  dataFileName = path;
  const vor::CsvReader names(path, csvFormat);
  for (const auto& name : names.columnNames()) {
    auto* field = new TCsvDatasourceField(this, name);
    field->column_ = fieldList.size();
    fieldList.push_back(field);
    fieldIndex[name] = field;
  }
  return true;
}

bool TCsvDatasource::openData(const std::string& path) {
  if (!std::filesystem::exists(path)) throw vor::exception(fmt::format("Datasource file no found {}", path));
  stopAhead();
  endOfData = false;
  reader = std::make_unique<vor::CsvReader>(path, csvFormat);
  dataFileName = path;
  parting_ = false;
  firstLine_ = reader->nextLine();
  if (workers_ > 1 && run_) {
    startCutting();
    ahead_ = true;
  }
  return true;
}

void TCsvDatasource::startCutting() {
  // The reader has read the header: the parts start after it.
  aheadFile_ = std::fopen(dataFileName.c_str(), "rb");
  if (aheadFile_ == nullptr || std::fseek(aheadFile_, static_cast<long>(reader->bytesRead()), SEEK_SET) != 0) {
    stopAhead();
    throw vor::exception(fmt::format("Cannot open file {}", dataFileName));
  }
  aheadEnd_ = false;
  cutEnd_ = false;
  carry_.clear();
  carryOffset_ = reader->bytesRead();
  carryLine_ = reader->nextLine();
  serialFrom_ = -1;
  columns_ = reader->columnNames();
  // The columns' kinds are learnt again for each reading.
  readKinds_ = std::vector<std::atomic<std::uint8_t>>(columns_.size());
  for (auto& kind : readKinds_) kind.store(0, std::memory_order_relaxed);
}

// With rows of any width, a short row keeps the texts of the one before in its last fields: a row
// would read otherwise at a part's start.
bool TCsvDatasource::readsInParts() { return !csvFormat.anyWidth; }

std::shared_ptr<TVorDatasource> TCsvDatasource::nextPart() {
  if (!parting_) {
    if (!readsInParts() || !reader || ahead_) {
      throw vor::exception(fmt::format("{}: {} cannot be read in parts", kTypeName, dataFileName));
    }
    startCutting();
    parting_ = true;
  }
  std::vector<char> text;
  if (cutText(partBytes_, text)) {
    return std::make_shared<TCsvSourcePart>(*this, std::move(text), -1, carryOffset_);
  }
  if (serialFrom_ < 0) return nullptr;
  // The rest of the file, from the row too long to cut.
  const std::int64_t from = std::exchange(serialFrom_, -1);
  return std::make_shared<TCsvSourcePart>(*this, std::vector<char>(), from, vor::fileSize(dataFileName));
}

bool TCsvDatasource::close() {
  stopAhead();
  reader.reset();
  // The workers are lent for one reading.
  run_ = nullptr;
  workers_ = 0;
  return true;
}

void TCsvDatasource::readOnWorkers(std::size_t workers, Run run) {
  workers_ = workers;
  run_ = std::move(run);
}

void TCsvDatasource::stopAhead() {
  // The workers still cutting and splitting parts must be done before the source (or its
  // plug-in) goes.
  {
    std::unique_lock lock(aheadMutex_);
    aheadCut_.wait(lock, [this] { return !cutting_; });
    cutFailure_ = nullptr;
  }
  for (const auto& chunk : chunks_) chunk->split_.wait();
  chunks_.clear();
  releaseCurrent();
  rowIndex_ = 0;
  carry_ = {};
  if (aheadFile_ != nullptr) std::fclose(aheadFile_);
  aheadFile_ = nullptr;
  ahead_ = false;
}

bool TCsvDatasource::cutText(std::size_t bytes, std::vector<char>& text) {
  while (!cutEnd_) {
    const std::size_t held = carry_.size();
    carry_.resize(held + bytes);
    const std::size_t read = std::fread(carry_.data() + held, 1, bytes, aheadFile_);
    carry_.resize(held + read);
    if (read == 0 && std::ferror(aheadFile_) != 0) {
      throw vor::exception(fmt::format("{}: cannot read {}", kTypeName, dataFileName));
    }
    std::size_t cut = carry_.size();
    if (read == 0) {
      cutEnd_ = true;
      if (cut == 0) return false;
    } else {
      cut = lastRowEnd(carry_.data(), carry_.size(), csvFormat);
      if (cut == 0) {
        if (carry_.size() < kLongestRowParts * bytes) continue;
        // A row this long is read on by the reader, which keeps no more of it than its fields may hold.
        // Its line is known once the parts before it are taken.
        cutEnd_ = true;
        serialFrom_ = carryOffset_;
        carry_ = {};
        return false;
      }
    }
    // The part takes the buffer read into; only the bytes after its last row end are copied, to
    // start the next one.
    std::vector<char> rest(carry_.begin() + static_cast<std::ptrdiff_t>(cut), carry_.end());
    carry_.resize(cut);
    text.swap(carry_);
    carry_.swap(rest);
    carryOffset_ += static_cast<std::int64_t>(cut);
    return true;
  }
  return false;
}

bool TCsvDatasource::cutChunk() {
  auto chunk = std::make_shared<Chunk>();
  if (!cutText(chunkBytes_, chunk->text)) return false;
  run_([chunk, format = csvFormat, columns = columns_, kinds = readKinds_.data()] {
    try {
      chunk->split(format, columns, kinds);
      chunk->done.set_value();
    } catch (...) {
      chunk->done.set_exception(std::current_exception());
    }
  });
  const std::lock_guard lock(aheadMutex_);
  chunks_.push_back(std::move(chunk));
  aheadCut_.notify_all();
  return true;
}

void TCsvDatasource::cutAhead() {
  for (;;) {
    {
      const std::lock_guard lock(aheadMutex_);
      // Enough parts stay cut that every worker has one while the rows of the first are handed over.
      if (aheadEnd_ || chunks_.size() >= workers_ + 2) {
        cutting_ = false;
        aheadCut_.notify_all();
        return;
      }
    }
    bool cut = false;
    try {
      cut = cutChunk();
    } catch (...) {
      const std::lock_guard lock(aheadMutex_);
      cutFailure_ = std::current_exception();
    }
    // The file all cut, or a read that failed: the parts end here.
    if (!cut) {
      const std::lock_guard lock(aheadMutex_);
      aheadEnd_ = true;
      cutting_ = false;
      aheadCut_.notify_all();
      return;
    }
  }
}

void TCsvDatasource::wantParts(std::unique_lock<std::mutex>& lock) {
  if (cutting_ || aheadEnd_ || chunks_.size() >= workers_ + 2) return;
  cutting_ = true;
  lock.unlock();
  try {
    run_([this] { cutAhead(); });
  } catch (...) {
    // Nothing cuts: the source's end must not wait for it.
    lock.lock();
    cutting_ = false;
    throw;
  }
  lock.lock();
}

void TCsvDatasource::nextAhead() {
  for (;;) {
    if (current_ && rowIndex_ < current_->rows.size()) break;
    releaseCurrent();
    {
      // The file is read and cut on a worker: this thread only takes the parts in order.
      std::unique_lock lock(aheadMutex_);
      wantParts(lock);
      aheadCut_.wait(lock, [this] { return !chunks_.empty() || !cutting_; });
      if (chunks_.empty() && cutFailure_) std::rethrow_exception(std::exchange(cutFailure_, nullptr));
      if (!chunks_.empty()) {
        current_ = std::move(chunks_.front());
        chunks_.pop_front();
        // The next parts are cut while this one's rows are handed over.
        wantParts(lock);
      }
    }
    if (!current_) {
      if (serialFrom_ >= 0) {
        reader = std::make_unique<vor::CsvReader>(dataFileName, csvFormat, columns_, serialFrom_, carryLine_);
        stopAhead();
        next(nullptr);
        return;
      }
      endOfData = true;
      return;
    }
    rowIndex_ = 0;
    current_->split_.get();
    current_->firstLine = carryLine_;
    carryLine_ += current_->lines;
  }
  takeChunkRow();
}

void TCsvDatasource::takeChunkRow() {
  const Chunk::Row& row = current_->rows[rowIndex_++];
  const std::int64_t line = row.line + current_->firstLine;
  // A worker wrote the part's rows and texts: they come from another core's cache, or from memory.
  // Asking for those a few rows on before they are taken keeps this thread from waiting on each.
  constexpr std::size_t kRowsAhead = 8;
  if (rowIndex_ + kRowsAhead < current_->rows.size()) {
    const Chunk::Row& later = current_->rows[rowIndex_ + kRowsAhead];
    __builtin_prefetch(&later + 1);
    __builtin_prefetch(current_->bounds.data() + later.first);
    __builtin_prefetch(current_->values.data() +
                       std::min<std::size_t>(current_->bounds[row.first] + 256, current_->values.size()));
    if (!current_->preValues.empty()) {
      __builtin_prefetch(current_->preReads.data() + later.first);
      __builtin_prefetch(current_->preValues.data() + later.first);
      __builtin_prefetch(current_->preValues.data() + later.first + later.fields - 1);
    }
  }
  const auto nameOf = [this](std::size_t index) {
    return index < fieldList.size() ? fieldList[index]->fieldName : std::to_string(index + 1);
  };
  switch (row.failure) {
    case RowFailure::width:
      throw vor::exception(
          vor::errorText(kRuntimeError, fmt::format("file={}, line={}, error=the row has {} fields, the header {}",
                                                    dataFileName, line, row.width, fieldList.size())));
    case RowFailure::tooLong:
      throw vor::exception(
          vor::errorText(kRuntimeError, fmt::format("file={}, line={}, error=the field {} is longer than {} bytes",
                                                    dataFileName, line, nameOf(row.field), kFieldBytes)));
    case RowFailure::utf8:
      currentLine_ = line;
      throw vor::exception(vor::errorText(
          kRuntimeError, fmt::format("field={}, rowno={}, error=Invalid UTF-8", nameOf(row.field), currentLine_)));
    case RowFailure::none: break;
  }
  endOfData = false;
  currentLine_ = line;
  readPosition += row.position;
  const std::size_t count = std::min(fieldList.size(), row.fields);
  // The worker put every field's text within values: viewed in place, without a check each.
  const char* values = current_->values.data();
  const std::uint32_t* bounds = current_->bounds.data() + row.first;
  TCsvDatasourceField* const* fields = fieldList.data();
  // The numbers read ahead are indexed as the fields' texts.
  const bool readAhead = !current_->preReads.empty();
  const std::uint8_t* reads = readAhead ? current_->preReads.data() + row.first : nullptr;
  const std::uint64_t* numbers = readAhead ? current_->preValues.data() + row.first : nullptr;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t begin = bounds[i];
    const std::uint32_t end = bounds[i + 1];
    fields[i]->viewText(std::string_view(values + begin, end - begin));
    fields[i]->fieldState = end == begin ? 1 : 0;
    fields[i]->preRead_ = readAhead ? reads[i] : 0;
    if (readAhead) fields[i]->preValue_ = numbers[i];
  }
}

void TCsvDatasource::releaseCurrent() {
  if (!current_) return;
  for (auto* field : fieldList) field->keepText();
  current_.reset();
}

bool TCsvDatasource::isOpen() { return reader != nullptr; }

std::int64_t TCsvDatasource::recCount() { return vor::fileSize(dataFileName); }

std::int64_t TCsvDatasource::recPos() { return readPosition; }

void TCsvDatasource::first() { endOfData = false; }

void TCsvDatasource::next(TVorPushDatasource*) {
  if (!reader) throw vor::exception(fmt::format("{}: no data file is open", kTypeName));
  if (ahead_) {
    nextAhead();
    return;
  }
  if (!reader->next(currentRow)) {
    endOfData = true;
    return;
  }
  // A row of another width would put values under the wrong columns, or lose a record unseen.
  if (reader->widthDiffers()) {
    throw vor::exception(vor::errorText(
        kRuntimeError, fmt::format("file={}, line={}, error=the row has {} fields, the header {}", dataFileName,
                                   reader->lineNumber(), reader->width(), fieldList.size())));
  }
  if (const std::int64_t field = reader->fieldTooLong(); field >= 0) {
    const auto index = static_cast<std::size_t>(field);
    const std::string name = index < fieldList.size() ? fieldList[index]->fieldName : std::to_string(index + 1);
    throw vor::exception(vor::errorText(
        kRuntimeError, fmt::format("file={}, line={}, error=the field {} is longer than {} bytes", dataFileName,
                                   reader->lineNumber(), name, kFieldBytes)));
  }
  endOfData = false;
  currentLine_ = reader->lineNumber();
  // Texts are stored as UTF-8: bytes of another encoding are refused as the CSPro source refuses them.
  for (std::size_t i = 0; i < currentRow.size(); ++i) {
    if (utf8::is_valid(currentRow[i].begin(), currentRow[i].end())) continue;
    const std::string name = i < fieldList.size() ? fieldList[i]->fieldName : std::to_string(i + 1);
    throw vor::exception(
        vor::errorText(kRuntimeError, fmt::format("field={}, rowno={}, error=Invalid UTF-8", name, currentLine_)));
  }
  readPosition += rowPosition(currentRow);
  takeTexts(currentRow);
}

void TCsvDatasource::takeTexts(const std::vector<std::string>& row) {
  const std::size_t count = std::min(fieldList.size(), row.size());
  for (std::size_t i = 0; i < count; ++i) {
    fieldList[i]->setText(row[i]);
    fieldList[i]->fieldState = row[i].empty() ? 1 : 0;
  }
}

bool TCsvDatasource::eof() { return endOfData; }

TVorDatasourceField* TCsvDatasource::fieldByName(const std::string& name) {
  const auto it = fieldIndex.find(name);
  return it == fieldIndex.end() ? nullptr : it->second;
}

void TCsvDatasource::parseMetadata(const std::string& text) {
  const auto settings = nlohmann::json::parse(text, nullptr, true, false);
  if (!settings.is_object()) return;
  vor::CsvFormat format = csvFormat;
  if (settings.contains("header") && !settings["header"].get<bool>()) {
    format.header = false;
    format.anyWidth = true;
  }
  if (settings.contains("separator")) {
    const auto separator = settings["separator"].get<std::string>();
    format.delimiter = separator.empty() ? '\0' : separator[0];
    vor::CsvReader::checkFormat(format);
  }
  csvFormat = format;
}

// Sources made by the factory belong to the shared pointer that create returned; deleting one here
// would free it twice. Releasing lets go of the file.
void TCsvDatasource::release() { close(); }

TVorCreateEntityMetadata* TCsvDatasource::parseEntityMetadata(const std::string& entityName, const std::string& text) {
  auto metadata = std::make_unique<TVorCreateEntityMetadata>();
  parseCommonEntityMetadata(entityName, text, metadata.get());
  return metadata.release();
}

TVorCreateVariableMetadata* TCsvDatasource::parseVariableMetadata(const TVorVariable* variable,
                                                                  const std::string& text) {
  auto metadata = std::make_unique<TCsvVariableMetadata>();
  parseCommonVariableMetadata(variable, text, metadata.get());
  if (!metadata->lookup && !fieldIndex.contains(metadata->field)) {
    throw vor::exception(
        fmt::format("{}: field '{}' not found for variable '{}'", kTypeName, metadata->field, variable->fullName()));
  }
  return metadata.release();
}

std::tuple<std::string, std::string, std::string> TCsvDatasource::metadataSchema() { return {}; }

TVorCSVDatasourceFactory::~TVorCSVDatasourceFactory() = default;

std::shared_ptr<TVorDatasource> TVorCSVDatasourceFactory::create() { return std::make_shared<TCsvDatasource>(); }

std::string TVorCSVDatasourceFactory::typeName() { return kTypeName; }

std::string TVorCSVDatasourceFactory::description() { return "CSV Vortab datasource"; }
