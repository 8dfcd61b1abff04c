// A part of a CSV file read as a source of its own: its rows split when it opens, or the rest of
// the file read row by row.
#include "csv_datasource_internal.h"

// A part makes fields of its own under the whole's names, so filling them leaves the whole's
// fields as they are.
TCsvSourcePart::TCsvSourcePart(const TCsvDatasource& whole, std::vector<char> text, std::int64_t streamFrom,
                               std::int64_t end)
    : streamFrom_(streamFrom), end_(end) {
  csvFormat = whole.csvFormat;
  dataFileName = whole.dataFileName;
  firstLine_ = whole.firstLine_;
  columns_ = whole.columns_;
  for (const auto* wholeField : whole.fieldList) {
    auto* field = new TCsvDatasourceField(this, wholeField->fieldName);
    // Taken before the push, so the size is the field's own index: the first field gets 0.
    field->column_ = fieldList.size();
    fieldList.push_back(field);
    fieldIndex[field->fieldName] = field;
  }
  // A negative streamFrom_ means the part works on text; at 0 or above text is ignored and part_
  // stays null, which the counting methods test for.
  if (streamFrom_ < 0) {
    part_ = std::make_shared<Chunk>();
    part_->text = std::move(text);
  }
}

TCsvSourcePart::~TCsvSourcePart() = default;

void TCsvSourcePart::place(std::int64_t line, std::int64_t position) {
  linesBefore_ = line;
  positionsBefore_ = position;
}

void TCsvSourcePart::leadWith(std::vector<std::string> row) { lead_ = std::move(row); }

bool TCsvSourcePart::openData(const std::string&) {
  // Starts short by the lead row's share, which next adds back: with 500 before the part and a
  // lead row of 20, it goes from 480 to 500.
  readPosition = positionsBefore_ - (lead_.empty() ? 0 : rowPosition(lead_));
  leading_ = !lead_.empty();
  endOfData = false;
  streamed_ = 0;
  if (streamFrom_ >= 0) {
    reader =
        std::make_unique<vor::CsvReader>(dataFileName, csvFormat, columns_, streamFrom_, firstLine_ + linesBefore_);
    return true;
  }
  // Split once, on the thread that reads the part first; read again (for its errors), it keeps
  // its rows.
  if (part_->bounds.empty()) {
    // Atomics cannot be copied or moved, so a vector of the right size is built and moved in
    // whole.
    readKinds_ = std::vector<std::atomic<std::uint8_t>>(columns_.size());
    for (auto& kind : readKinds_) kind.store(0, std::memory_order_relaxed);
    part_->split(csvFormat, columns_, readKinds_.data());
  }
  // Set at every opening, outside the split, so a later place call counts when the part is opened
  // again.
  part_->firstLine = firstLine_ + linesBefore_;
  current_ = part_;
  rowIndex_ = 0;
  return true;
}

void TCsvSourcePart::next(TVorPushDatasource*) {
  if (leading_) {
    leading_ = false;
    readPosition += rowPosition(lead_);
    // The lead row is numbered one line before the part's first.
    currentLine_ = firstLine_ + linesBefore_ - 1;
    takeTexts(lead_);
    return;
  }
  if (streamFrom_ >= 0) {
    TCsvDatasource::next(nullptr);
    // Counted only when a row was read, so the call that meets the end adds nothing.
    if (!endOfData) ++streamed_;
    return;
  }
  if (!current_ || rowIndex_ >= current_->rows.size()) {
    endOfData = true;
    return;
  }
  takeChunkRow();
}

bool TCsvSourcePart::close() {
  reader.reset();
  for (auto* field : fieldList) field->keepText();
  // Drops one reference only: part_ still holds the chunk, so the counts and lastRow answer after
  // closing.
  current_.reset();
  return true;
}

std::int64_t TCsvSourcePart::lines() const { return part_ ? part_->lines : 0; }

std::int64_t TCsvSourcePart::positions() const {
  std::int64_t total = 0;
  if (part_) {
    for (const auto& row : part_->rows) total += row.position;
  }
  return total;
}

// The lead row is in neither count.
std::int64_t TCsvSourcePart::rows() const { return part_ ? static_cast<std::int64_t>(part_->rows.size()) : streamed_; }

std::vector<std::string> TCsvSourcePart::lastRow() const {
  std::vector<std::string> row;
  if (!part_ || part_->rows.empty()) return row;
  const Chunk::Row& last = part_->rows.back();
  for (std::size_t i = 0; i < last.fields; ++i) {
    // A field runs from its own bound to the next: bounds 10 and 13 give three characters from
    // offset 10.
    const std::uint32_t begin = part_->bounds[last.first + i];
    row.emplace_back(part_->values.data() + begin, part_->bounds[last.first + i + 1] - begin);
  }
  return row;
}
