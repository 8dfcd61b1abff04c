#include "vm/define_writer.h"

#include <fmt/format.h>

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
  // An open file is completed when the run ended before its end; errors have nowhere to go here.
  try {
    close();
  } catch (...) {
  }
}

std::string TVorDefineWriterRaw::path() const {
  if (fs::path(fileName).is_absolute() || dictionary == nullptr) return fileName;
  return (fs::path(vor::dirnameOf(dictionary->fileName())) / fileName).string();
}

void TVorDefineWriterRaw::open() {
  close();
  const std::string file = path();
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
  auto file = std::move(fileWriter);
  columnWriter = nullptr;
  try {
    file->Close();
  } catch (const pq::ParquetException& e) {
    throw vor::exception(fmt::format("DEFINE {} cannot write [{}]: {}", define()->fullName(), path(), e.what()));
  }
}

void TVorDefineWriterRaw::removeFile() {
  try {
    close();
  } catch (const vor::exception&) {
    // The file goes anyway.
  }
  std::error_code ignored;
  fs::remove(path(), ignored);
}

template <typename Writer, typename V>
void TVorDefineWriterRaw::write(const V& value) {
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
    write<pq::BoolWriter>(value != 0);
  } else {
    write<pq::Int64Writer>(value);
  }
}

void TVorDefineWriterRaw::writeReal(double value) { write<pq::DoubleWriter>(value); }

void TVorDefineWriterRaw::writeString(const std::string& value) { write<pq::ByteArrayWriter>(pq::ByteArray(value)); }
