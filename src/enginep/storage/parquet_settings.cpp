/*
 * Builds the reader and writer properties for Parquet files and opens the files with them. The
 * openers take an `encrypted` flag and pass it to the matching properties function, which fetches
 * the container key, decodes it into a short-lived RawKey and gives it to the library's encryption
 * builder. Reading and writing get the key from different functions, since only writing may create
 * one.
 */
#include "storage/parquet_settings.h"

#include <openssl/crypto.h>

#include <filesystem>

#include "columnar/parquet/encryption.h"
#include "foundation/messages.h"
#include "foundation/worker_pool.h"
#include "storage/container_key.h"
#include "storage/file_output_stream.h"
#include "storage/vxdb_cipher.h"
#include "vorengine/base64.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity.h"

namespace vor {
namespace {

constexpr int kFileNotFound = 8;  // SE_0025
constexpr int64_t kWriteBatchSize = 5000;
constexpr const char* kCreatedBy = "yo@";

// The raw container key, checked like the container's own, wiped when it goes.
class RawKey {
 public:
  // The call serves only to check the decoded key; its result is dropped.
  explicit RawKey(const std::string& base64) : bytes_(base64Decode(base64)) { selectGcmCipher(bytes_); }
  ~RawKey() { OPENSSL_cleanse(bytes_.data(), bytes_.size()); }
  RawKey(const RawKey&) = delete;
  RawKey& operator=(const RawKey&) = delete;
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace

pq::ReaderProperties makeParquetReaderProperties(bool encrypted) {
  pq::ReaderProperties properties = pq::default_reader_properties();
  if (encrypted) {
    // RawKey wipes its bytes when this block ends, before the properties are returned, so what is
    // built here must not go on referring to them.
    const RawKey key(containerKeyForReading());
    properties.file_decryption_properties(pq::FileDecryptionProperties::Builder().footer_key(key.bytes())->build());
  }
  return properties;
}

std::shared_ptr<pq::WriterProperties> makeParquetWriterProperties(bool encrypted, bool alone) {
  pq::WriterProperties::Builder builder;
  builder.write_batch_size(kWriteBatchSize)->compression(pq::Compression::ZSTD)->created_by(kCreatedBy);
  if (!alone) builder.workers(workerPool());
  if (encrypted) {
    // This can bring a key into being even if no file is opened afterwards.
    const RawKey key(containerKeyForWriting());
    builder.encryption(pq::FileEncryptionProperties::Builder(key.bytes()).build());
  }
  return builder.build();
}

std::unique_ptr<pq::FileReader> openParquetFileReader(bool encrypted, const std::string& file) {
  if (!std::filesystem::exists(file)) throw errorException(kFileNotFound, file);
  return std::make_unique<pq::FileReader>(
      pq::ParquetFileReader::OpenFile(file, true, makeParquetReaderProperties(encrypted)));
}

std::unique_ptr<pq::FileReader> openEntityParquetReader(TVorEntity* entity) {
  return openParquetFileReader(entity->dictionary()->encrypted(), entity->fullFileName());
}

std::shared_ptr<pq::ParquetFileWriter> openParquetFileWriter(bool encrypted, const std::string& file,
                                                             std::shared_ptr<pq::schema::GroupNode> schema,
                                                             bool alone) {
  // The properties first: a missing key must not leave an empty file behind.
  auto properties = makeParquetWriterProperties(encrypted, alone);
  // Opening the stream truncates an existing file at once, so a failure while the properties are
  // built leaves the old contents as they were.
  return pq::ParquetFileWriter::Open(TFileOutputStream::Open(file), std::move(schema), std::move(properties));
}

// The children keep their order, so field i of the new group is field i of the old one. Only the
// group node is new, and it is required whatever the repetition of the source.
std::shared_ptr<pq::schema::GroupNode> makeParquetGroupSchema(const pq::schema::GroupNode& group) {
  pq::schema::NodeVector fields;
  for (int i = 0; i < group.field_count(); ++i) fields.push_back(group.field(i));
  return std::static_pointer_cast<pq::schema::GroupNode>(
      pq::schema::GroupNode::Make(group.name(), pq::Repetition::REQUIRED, fields, pq::ConvertedType::NONE, -1));
}

}  // namespace vor
