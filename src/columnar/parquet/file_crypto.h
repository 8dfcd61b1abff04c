#pragma once

// Modular encryption of whole files (AES_GCM_V1, encrypted footer, footer key for every column):
// the writer's and the reader's side, as the file and column code calls them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "columnar/parquet/encryption.h"
#include "columnar/parquet/io.h"
#include "parquet/crypto_module.h"
#include "parquet/thrift_io.h"
#include "parquet_format_types.h"

namespace vor::pq {

// The writer's side: the key and the random identity of one file.
class FileEncryptor {
 public:
  explicit FileEncryptor(std::shared_ptr<FileEncryptionProperties> properties);

  // The module of one piece of the file; counts modules, since one key must not seal more than 2^32.
  void Encrypt(crypto::ModuleType type, int row_group, int column, int page, const uint8_t* data, size_t size,
               std::string& out);
  // What follows the last column chunk: FileCryptoMetaData, the footer module, their length, "PARE".
  std::string FooterTail(const std::string& serialized_footer);

 private:
  std::shared_ptr<FileEncryptionProperties> properties_;
  std::string file_unique_;
  std::string file_aad_;
  uint64_t modules_ = 0;
};

// Where the pages of one column chunk go in an encrypted file.
struct ChunkEncryption {
  FileEncryptor* file = nullptr;
  int row_group = 0;
  int column = 0;
  int data_pages = 0;  // written so far: the ordinal of the next data page
};

struct WrittenPage {
  int64_t header_size;  // on disk
  int64_t body_size;    // on disk
};

// Writes a page header and its (compressed) body at the sink's position. A plain page carries the
// checksum of its body; with encryption both go as modules (the tag of each already detects any
// change) and compressed_page_size counts the whole body module.
WrittenPage WritePage(OutputStream& sink, format::PageHeader& header, const uint8_t* body, size_t size,
                      ChunkEncryption* encryption);

// The chunk's crypto_metadata: encrypted with the footer key.
format::ColumnCryptoMetaData FooterKeyCryptoMetaData();

// The reader's side: the key and the file AAD of one file.
class FileDecryptor {
 public:
  FileDecryptor(std::string key, std::string file_aad) : key_(std::move(key)), file_aad_(std::move(file_aad)) {}
  ~FileDecryptor();
  FileDecryptor(const FileDecryptor&) = delete;
  FileDecryptor& operator=(const FileDecryptor&) = delete;
  const std::string& key() const { return key_; }
  const std::string& file_aad() const { return file_aad_; }

 private:
  std::string key_;
  std::string file_aad_;
};

// Opens the tail of an encrypted-footer file (the `tail_size` bytes before its length and "PARE"):
// answers the plaintext footer and sets `decryptor`. Files this reader does not support are refused.
std::vector<uint8_t> DecryptFooter(const uint8_t* tail, uint32_t tail_size, const FileDecryptionProperties* keys,
                                   const ThriftLimits& limits, const std::string& file,
                                   std::shared_ptr<const FileDecryptor>& decryptor);

// Refuses column chunks that this reader cannot open with the footer key alone.
void CheckColumnCrypto(const format::ColumnChunk& chunk, const std::string& where);

// Reads the modules of one column chunk in order, keeping the page ordinal.
class ChunkDecryptor {
 public:
  ChunkDecryptor(std::shared_ptr<const FileDecryptor> file, int row_group, int column, bool has_dictionary)
      : file_(std::move(file)), row_group_(row_group), column_(column), dictionary_next_(has_dictionary) {}

  // Opens and parses the next page header; answers the bytes it took.
  int64_t ReadHeader(const uint8_t* data, int64_t available, format::PageHeader& header, const ThriftLimits& limits,
                     const std::string& where);
  // Opens the body module of the page whose header was read last (compressed_page_size bytes) into
  // out, and makes the header's compressed_page_size the size of the plaintext.
  const uint8_t* ReadBody(const uint8_t* data, format::PageHeader& header, std::vector<uint8_t>& out,
                          const std::string& where);

 private:
  std::shared_ptr<const FileDecryptor> file_;
  int row_group_;
  int column_;
  bool dictionary_next_;
  bool dictionary_ = false;  // the page being read
  int page_ = 0;             // ordinal of the data page being read
  int data_pages_ = 0;       // data pages read so far
  std::vector<uint8_t> header_plain_;
};

// The decryptor of a chunk, or null when the chunk is not encrypted.
std::shared_ptr<ChunkDecryptor> MakeChunkDecryptor(const std::shared_ptr<const FileDecryptor>& file,
                                                   const format::ColumnChunk& chunk, int row_group, int column);

}  // namespace vor::pq
