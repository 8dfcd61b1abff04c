/*
 * Saves the values of one define to a Parquet file that appears under its final name only after
 * commit(). open() creates a temporary file beside the target and obtains the column writer that
 * the write calls append to; commit() closes that file and renames it over the target. Without a
 * commit, the destructor deletes the temporary file. tempPath_ tells whether there is a file left
 * to rename or delete, so it is cleared after either.
 */
#include "vm/define_writer.h"

#include <fmt/format.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "foundation/text.h"
#include "storage/entity_internal_vbfx.h"
#include "storage/parquet_settings.h"
#include "vm/define.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity.h"
#include "vorengine/exception.h"
#include "vorengine/utils.h"

namespace pq = vor::pq;
namespace fs = std::filesystem;

TVorDefineWriterRaw::TVorDefineWriterRaw(TVorDefine* define, const std::string& name)
    : TVorDefineWriter(define), fileName(name), dictionary(define->entity()->dictionary()) {}

TVorDefineWriterRaw::~TVorDefineWriterRaw() {
  // A file never committed is half a run's work: it must not replace an earlier one.
  removeFile();
}

std::string TVorDefineWriterRaw::path() const {
  // With the dictionary at /data/base.dic, the name out.pq becomes /data/out.pq. Without a
  // dictionary a relative name is left to the working directory.
  if (fs::path(fileName).is_absolute() || dictionary == nullptr) return fileName;
  return (fs::path(vor::dirnameOf(dictionary->fileName())) / fileName).string();
}

void TVorDefineWriterRaw::open() {
  removeFile();
  // The values go to a private file beside the target; commit() puts it in place, so a failed,
  // cancelled or refused run leaves an earlier file of that name as it was.
  std::string pattern = path() + ".XXXXXX";
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) {
    throw vor::exception(fmt::format("DEFINE {} cannot write [{}]: {}", define()->fullName(), path(),
                                     std::generic_category().message(errno)));
  }
  ::close(fd);
  // mkstemp has replaced the X's in the pattern with the real name. It is stored before the
  // Parquet calls so that a failure there still leaves removeFile() a name to delete.
  tempPath_ = pattern;
  const std::string file = tempPath_;
  pq::schema::NodeVector fields{vor::makeParquetColumn(define())};
  auto schema = std::static_pointer_cast<pq::schema::GroupNode>(
      pq::schema::GroupNode::Make(vor::toLowerCopy(define()->name()), pq::Repetition::REQUIRED, fields));
  try {
    fileWriter = vor::openParquetFileWriter(true, file, schema);
    columnWriter = fileWriter->AppendBufferedRowGroup()->column(0);
  } catch (const pq::ParquetException& e) {
    fileWriter.reset();
    columnWriter = nullptr;
    throw vor::exception(fmt::format("DEFINE {} cannot write [{}]: {}", define()->fullName(), file, e.what()));
  }
}

void TVorDefineWriterRaw::close() {
  if (!fileWriter) return;
  // Moving the writer out first makes a second close() a no-op even when Close() throws.
  auto file = std::move(fileWriter);
  columnWriter = nullptr;
  try {
    file->Close();
  } catch (const pq::ParquetException& e) {
    throw vor::exception(fmt::format("DEFINE {} cannot write [{}]: {}", define()->fullName(), path(), e.what()));
  }
}

void TVorDefineWriterRaw::commit() {
  close();
  if (tempPath_.empty()) return;
  std::error_code error;
  // Both names share a directory, so the rename stays on one file system and replaces an earlier
  // target in one step.
  fs::rename(tempPath_, path(), error);
  if (error) {
    removeFile();
    throw vor::exception(fmt::format("DEFINE {} cannot write [{}]: {}", define()->fullName(), path(), error.message()));
  }
  tempPath_.clear();
}

void TVorDefineWriterRaw::removeFile() noexcept {
  try {
    close();
  } catch (...) {
    // The file goes anyway.
  }
  if (tempPath_.empty()) return;
  std::error_code ignored;
  fs::remove(tempPath_, ignored);
  tempPath_.clear();
}

template <typename Writer, typename V>
void TVorDefineWriterRaw::write(const V& value) {
  // A null columnWriter also casts to null, so a closed file and a wrong column type both end in
  // the exception below.
  auto* typed = dynamic_cast<Writer*>(columnWriter);
  if (typed == nullptr) {
    throw vor::exception(fmt::format("DEFINE {} has no open file of its type to write to", define()->fullName()));
  }
  try {
    typed->WriteBatch(1, nullptr, nullptr, &value);
  } catch (const pq::ParquetException& e) {
    throw vor::exception(fmt::format("DEFINE {} cannot write [{}]: {}", define()->fullName(), path(), e.what()));
  }
}

void TVorDefineWriterRaw::writeInteger(std::int64_t value) {
  if (columnWriter != nullptr && columnWriter->type() == pq::Type::BOOLEAN) {
    // A boolean column takes 0 as false and other integers, such as 5, as true.
    write<pq::BoolWriter>(value != 0);
  } else {
    write<pq::Int64Writer>(value);
  }
}

void TVorDefineWriterRaw::writeReal(double value) { write<pq::DoubleWriter>(value); }

void TVorDefineWriterRaw::writeString(const std::string& value) { write<pq::ByteArrayWriter>(pq::ByteArray(value)); }
