/*
 * Holds the settings for writing and reading Parquet files, together with the defaults they start
 * from. Writer settings go through a Builder, whose setters write straight into a WriterProperties
 * it already holds and return the builder, so calls can be chained up to build(). Outside the
 * builder WriterProperties offers getters only, whereas ReaderProperties is a plain value that its
 * holder adjusts through setters.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "columnar/parquet/encryption.h"
#include "columnar/parquet/types.h"
#include "columnar/worker_pool.h"

namespace vor::pq {

// Binary units: 1024 * 1024 is 1,048,576 bytes.
inline constexpr int64_t kDefaultDataPageSize = 1024 * 1024;
inline constexpr int64_t kDefaultDictionaryPageSizeLimit = 1024 * 1024;
inline constexpr int64_t kDefaultWriteBatchSize = 1024;
inline constexpr int64_t kDefaultMaxStatisticsSize = 4096;
// Decimal units, unlike the page sizes: the product is 100,000,000, well within the int32_t
// maximum of 2,147,483,647.
inline constexpr int32_t kDefaultThriftStringSizeLimit = 100 * 1000 * 1000;
inline constexpr int32_t kDefaultThriftContainerSizeLimit = 1000 * 1000;

const char* DefaultCreatedBy();

// How files are written. The defaults: format 2.6, v1 pages of 1 MiB, dictionary encoding that
// falls back to PLAIN past 1 MiB of dictionary, statistics up to 4096 bytes, no compression.
class WriterProperties {
 public:
  // Being nested, it may write the private members of WriterProperties. Each setter touches one
  // member, so their order does not matter, and when one is called twice the last value wins.
  class Builder {
   public:
    Builder* version(ParquetVersion::type v) { p_->version_ = v; return this; }
    // Sizes are stored as given, with no range check here, so the caller has to pass usable
    // values.
    Builder* data_pagesize(int64_t n) { p_->data_pagesize_ = n; return this; }
    Builder* dictionary_pagesize_limit(int64_t n) { p_->dictionary_pagesize_limit_ = n; return this; }
    Builder* write_batch_size(int64_t n) { p_->write_batch_size_ = n; return this; }
    Builder* max_statistics_size(int64_t n) { p_->max_statistics_size_ = n; return this; }
    Builder* compression(Compression::type c) { p_->compression_ = c; return this; }
    // Stored apart from the codec: choosing another codec later keeps the level set for the
    // earlier one, until 0 brings back the codec's default.
    Builder* compression_level(int level) { p_->compression_level_ = level; return this; }
    Builder* created_by(const std::string& s) { p_->created_by_ = s; return this; }
    Builder* enable_dictionary() { p_->dictionary_enabled_ = true; return this; }
    Builder* disable_dictionary() { p_->dictionary_enabled_ = false; return this; }
    Builder* enable_statistics() { p_->statistics_enabled_ = true; return this; }
    Builder* disable_statistics() { p_->statistics_enabled_ = false; return this; }
    Builder* encryption(std::shared_ptr<FileEncryptionProperties> e) { p_->encryption_ = std::move(e); return this; }
    Builder* workers(std::shared_ptr<col::WorkerPool> pool) { p_->workers_ = std::move(pool); return this; }
    std::shared_ptr<WriterProperties> build() const;

   private:
    // Exists with all defaults before the first setter runs, so a setting nobody touches keeps the
    // initial value given at its member.
    std::shared_ptr<WriterProperties> p_ = std::make_shared<WriterProperties>();
  };

  ParquetVersion::type version() const { return version_; }
  int64_t data_pagesize() const { return data_pagesize_; }
  int64_t dictionary_pagesize_limit() const { return dictionary_pagesize_limit_; }
  int64_t write_batch_size() const { return write_batch_size_; }
  int64_t max_statistics_size() const { return max_statistics_size_; }
  Compression::type compression() const { return compression_; }
  int compression_level() const { return compression_level_; }
  const std::string& created_by() const { return created_by_; }
  bool dictionary_enabled() const { return dictionary_enabled_; }
  bool statistics_enabled() const { return statistics_enabled_; }
  const std::shared_ptr<FileEncryptionProperties>& file_encryption_properties() const { return encryption_; }
  // Where pages are encoded and compressed; none (or one worker) does it on the writing thread.
  // The bytes written are the same either way.
  const std::shared_ptr<col::WorkerPool>& workers() const { return workers_; }

 private:
  ParquetVersion::type version_ = ParquetVersion::PARQUET_2_6;
  int64_t data_pagesize_ = kDefaultDataPageSize;
  int64_t dictionary_pagesize_limit_ = kDefaultDictionaryPageSizeLimit;
  int64_t write_batch_size_ = kDefaultWriteBatchSize;
  int64_t max_statistics_size_ = kDefaultMaxStatisticsSize;
  Compression::type compression_ = Compression::UNCOMPRESSED;
  int compression_level_ = 0;  // 0: the codec's own default
  // Evaluated for each new object, so the text is in place even if the builder never sets one.
  std::string created_by_ = DefaultCreatedBy();
  bool dictionary_enabled_ = true;
  bool statistics_enabled_ = true;
  // Null unless the builder sets it. The getter returns a reference to this very pointer, so copy
  // it to keep the encryption properties beyond the life of this object.
  std::shared_ptr<FileEncryptionProperties> encryption_;
  std::shared_ptr<col::WorkerPool> workers_;
};

std::shared_ptr<WriterProperties> default_writer_properties();

// How files are read: the metadata limits guard against footers that claim huge sizes.
class ReaderProperties {
 public:
  int32_t thrift_string_size_limit() const { return thrift_string_size_limit_; }
  int32_t thrift_container_size_limit() const { return thrift_container_size_limit_; }
  void set_thrift_string_size_limit(int32_t n) { thrift_string_size_limit_ = n; }
  void set_thrift_container_size_limit(int32_t n) { thrift_container_size_limit_ = n; }
  // With these, only encrypted files open.
  const std::shared_ptr<FileDecryptionProperties>& file_decryption_properties() const { return decryption_; }
  // The argument tells this setter from the getter of the same name. Null is the initial state, so
  // passing it removes decryption properties set earlier.
  void file_decryption_properties(std::shared_ptr<FileDecryptionProperties> d) { decryption_ = std::move(d); }

 private:
  int32_t thrift_string_size_limit_ = kDefaultThriftStringSizeLimit;
  int32_t thrift_container_size_limit_ = kDefaultThriftContainerSizeLimit;
  std::shared_ptr<FileDecryptionProperties> decryption_;
};

// Returned by value: a caller can change the limits on its own copy without affecting other
// readers.
ReaderProperties default_reader_properties();

}  // namespace vor::pq
