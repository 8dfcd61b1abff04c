/*
 * Encrypts a file's pages and footer on writing and opens them on reading. The writer draws a
 * random file identity, sends each page through WritePage and ends with FooterTail, which stores
 * that identity in the clear. The reader starts with DecryptFooter, which yields the FileDecryptor
 * that each chunk's ChunkDecryptor shares; that one must then alternate ReadHeader and ReadBody in
 * file order. Both sides count data pages from 0 within a chunk, and the AAD includes that count,
 * so a page opens only at the place it was written for.
 */
#include "parquet/file_crypto.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <climits>

#include "parquet/page_checksum.h"

#include "columnar/parquet/exception.h"

namespace vor::pq {
namespace {

using crypto::ModuleType;

constexpr size_t kFileUniqueBytes = 8;
// NIST SP 800-38D: one key seals at most 2^32 messages under random nonces.
constexpr uint64_t kMaxModulesPerKey = uint64_t{1} << 32;

// Low byte first: 1000 is appended as E8 03 00 00.
void AppendUint32Le(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

FileEncryptor::FileEncryptor(std::shared_ptr<FileEncryptionProperties> properties)
    : properties_(std::move(properties)), file_unique_(kFileUniqueBytes, '\0') {
  // The identity makes the AADs of two files differ even under the same key, so a module from one
  // does not open in the other.
  if (RAND_bytes(reinterpret_cast<unsigned char*>(file_unique_.data()), static_cast<int>(file_unique_.size())) != 1) {
    throw ParquetException("cannot draw random bytes for an encrypted file");
  }
  file_aad_ = crypto::FileAad("", file_unique_);
}

void FileEncryptor::Encrypt(ModuleType type, int row_group, int column, int page, const uint8_t* data, size_t size,
                            std::string& out) {
  // Counted before sealing: module number 2^32 still passes and the next one throws.
  if (++modules_ > kMaxModulesPerKey) throw ParquetException("too many encrypted modules for one key");
  crypto::EncryptModule(properties_->footer_key(), crypto::ModuleAad(file_aad_, type, row_group, column, page), data,
                        size, out);
}

std::string FileEncryptor::FooterTail(const std::string& serialized_footer) {
  format::AesGcmV1 gcm;
  // The reader needs the identity to build the footer's AAD, so it travels in the unencrypted
  // metadata ahead of the footer module.
  gcm.__set_aad_file_unique(file_unique_);
  format::EncryptionAlgorithm algorithm;
  algorithm.__set_AES_GCM_V1(gcm);
  format::FileCryptoMetaData crypto_metadata;
  crypto_metadata.__set_encryption_algorithm(algorithm);
  std::string tail;
  SerializeThriftTo(crypto_metadata, tail);
  Encrypt(ModuleType::kFooter, 0, 0, 0, reinterpret_cast<const uint8_t*>(serialized_footer.data()),
          serialized_footer.size(), tail);
  if (tail.size() > UINT32_MAX) throw ParquetException("footer too large");
  // The length covers metadata and module, but neither itself nor the magic. With 20 bytes of
  // metadata and a 1000-byte footer the module is 1032, the length says 1052, and the tail
  // returned has 1060 bytes.
  AppendUint32Le(tail, static_cast<uint32_t>(tail.size()));
  tail.append("PARE", 4);
  return tail;
}

WrittenPage WritePage(OutputStream& sink, format::PageHeader& header, const uint8_t* body, size_t size,
                      ChunkEncryption* encryption) {
  std::string header_bytes;
  if (encryption == nullptr) {
    // A checksum the caller has already set is kept.
    if (!header.__isset.crc) header.__set_crc(PageChecksum(body, size));
    SerializeThriftTo(header, header_bytes);
    sink.Write(header_bytes.data(), static_cast<int64_t>(header_bytes.size()));
    sink.Write(body, static_cast<int64_t>(size));
    return {static_cast<int64_t>(header_bytes.size()), static_cast<int64_t>(size)};
  }
  const bool dictionary = header.type == format::PageType::DICTIONARY_PAGE;
  // Passed for a dictionary page too, where ModuleAad leaves it out.
  const int page = encryption->data_pages;
  const int row_group = encryption->row_group;
  const int column = encryption->column;
  std::string body_module;
  // The body is sealed before the header because the header must state the size of the body
  // module, 1032 for a body of 1000 bytes. On disk the header still comes first.
  encryption->file->Encrypt(dictionary ? ModuleType::kDictionaryPage : ModuleType::kDataPage, row_group, column, page,
                            body, size, body_module);
  if (body_module.size() > static_cast<size_t>(INT32_MAX)) throw ParquetException(fmt::format("{}: page too large", sink.name()));
  // Changes the caller's header, which from here on gives the encrypted size.
  header.__set_compressed_page_size(static_cast<int32_t>(body_module.size()));
  std::string plain_header;
  SerializeThriftTo(header, plain_header);
  encryption->file->Encrypt(dictionary ? ModuleType::kDictionaryPageHeader : ModuleType::kDataPageHeader, row_group,
                            column, page, reinterpret_cast<const uint8_t*>(plain_header.data()), plain_header.size(),
                            header_bytes);
  sink.Write(header_bytes.data(), static_cast<int64_t>(header_bytes.size()));
  sink.Write(body_module.data(), static_cast<int64_t>(body_module.size()));
  // Raised only after header and body have used the same ordinal. A dictionary page takes none, so
  // the first data page after it is still number 0.
  if (!dictionary) ++encryption->data_pages;
  return {static_cast<int64_t>(header_bytes.size()), static_cast<int64_t>(body_module.size())};
}

format::ColumnCryptoMetaData FooterKeyCryptoMetaData() {
  format::ColumnCryptoMetaData crypto_metadata;
  // The field being set is what counts: CheckColumnCrypto and MakeChunkDecryptor look only at such
  // marks.
  crypto_metadata.__set_ENCRYPTION_WITH_FOOTER_KEY(format::EncryptionWithFooterKey());
  return crypto_metadata;
}

// Runs when the last chunk decryptor or other holder lets go; copying is disabled, so no second
// object holds this key string.
FileDecryptor::~FileDecryptor() { OPENSSL_cleanse(key_.data(), key_.size()); }

std::vector<uint8_t> DecryptFooter(const uint8_t* tail, uint32_t tail_size, const FileDecryptionProperties* keys,
                                   const ThriftLimits& limits, const std::string& file,
                                   std::shared_ptr<const FileDecryptor>& decryptor) {
  if (keys == nullptr) throw ParquetException(fmt::format("{}: the file is encrypted and no key was given", file));
  format::FileCryptoMetaData crypto_metadata;
  // used is the size of the plain metadata, and so the offset at which the footer module starts.
  const uint32_t used = DeserializeThrift(tail, tail_size, crypto_metadata, limits, file, "encryption metadata");
  const auto& algorithm = crypto_metadata.encryption_algorithm;
  if (algorithm.__isset.AES_GCM_CTR_V1) {
    throw ParquetException(fmt::format("{}: AES_GCM_CTR_V1 encryption is not supported", file));
  }
  if (!algorithm.__isset.AES_GCM_V1) throw ParquetException(fmt::format("{}: unknown encryption algorithm", file));
  const auto& gcm = algorithm.AES_GCM_V1;
  // Such a file was sealed with a prefix it does not store, so its AAD could not be rebuilt. A
  // prefix that is stored is used below.
  if (gcm.__isset.supply_aad_prefix && gcm.supply_aad_prefix) {
    throw ParquetException(fmt::format("{}: the file needs an AAD prefix, which is not supported", file));
  }
  if (!gcm.__isset.aad_file_unique || gcm.aad_file_unique.empty()) {
    throw ParquetException(fmt::format("{}: encrypted without a file identifier (aad_file_unique), not supported", file));
  }
  const std::string file_aad = crypto::FileAad(gcm.__isset.aad_prefix ? gcm.aad_prefix : "", gcm.aad_file_unique);
  std::vector<uint8_t> footer;
  const int64_t module = crypto::DecryptModule(keys->footer_key(), crypto::ModuleAad(file_aad, ModuleType::kFooter),
                                               tail + used, tail_size - used, footer, file, "footer");
  // The module must fill the rest of the tail exactly: with a tail of 1052 bytes and 20 used, it
  // has to be 1032.
  if (module != static_cast<int64_t>(tail_size - used)) {
    throw ParquetException(fmt::format("{}: footer: encrypted module does not end where the file's tail does", file));
  }
  // Set only once the footer has verified, so after a throw the caller's pointer is unchanged.
  decryptor = std::make_shared<FileDecryptor>(keys->footer_key(), file_aad);
  return footer;
}

void CheckColumnCrypto(const format::ColumnChunk& chunk, const std::string& where) {
  // A chunk without this metadata is a plain one, for which MakeChunkDecryptor gives null.
  if (!chunk.__isset.crypto_metadata) return;
  if (chunk.crypto_metadata.__isset.ENCRYPTION_WITH_COLUMN_KEY) {
    throw ParquetException(fmt::format("{}: column keys are not supported", where));
  }
  if (!chunk.crypto_metadata.__isset.ENCRYPTION_WITH_FOOTER_KEY) {
    throw ParquetException(fmt::format("{}: unknown column encryption", where));
  }
}

int64_t ChunkDecryptor::ReadHeader(const uint8_t* data, int64_t available, format::PageHeader& header,
                                   const ThriftLimits& limits, const std::string& where) {
  // Only the chunk's first page can be its dictionary; the AAD must know the kind before opening.
  dictionary_ = dictionary_next_;
  dictionary_next_ = false;
  // Kept apart from data_pages_, which has moved on by the time ReadBody needs this page's
  // ordinal.
  page_ = data_pages_;
  const std::string aad =
      dictionary_ ? crypto::ModuleAad(file_->file_aad(), ModuleType::kDictionaryPageHeader, row_group_, column_)
                  : crypto::ModuleAad(file_->file_aad(), ModuleType::kDataPageHeader, row_group_, column_, page_);
  const int64_t used = crypto::DecryptModule(file_->key(), aad, data, available, header_plain_, where, "page header");
  DeserializeThrift(header_plain_.data(), static_cast<uint32_t>(header_plain_.size()), header, limits, where,
                    "page header");
  const bool is_dictionary = header.type == format::PageType::DICTIONARY_PAGE;
  const bool is_data = header.type == format::PageType::DATA_PAGE || header.type == format::PageType::DATA_PAGE_V2;
  // Checks the parsed header against the kind assumed for the AAD. A page that is neither
  // dictionary nor data, such as an index page, is refused here as well.
  if (dictionary_ ? !is_dictionary : !is_data) {
    throw ParquetException(fmt::format("{}: a page is not of the kind the chunk's metadata says", where));
  }
  if (!dictionary_) ++data_pages_;
  return used;
}

const uint8_t* ChunkDecryptor::ReadBody(const uint8_t* data, format::PageHeader& header, std::vector<uint8_t>& out,
                                        const std::string& where) {
  // Uses the kind and ordinal that ReadHeader left behind, so it must follow the ReadHeader of the
  // same page.
  const std::string aad =
      dictionary_ ? crypto::ModuleAad(file_->file_aad(), ModuleType::kDictionaryPage, row_group_, column_)
                  : crypto::ModuleAad(file_->file_aad(), ModuleType::kDataPage, row_group_, column_, page_);
  // The header's size serves as the limit; one below 32, negative ones included, is refused as cut
  // short.
  const int64_t used = crypto::DecryptModule(file_->key(), aad, data, header.compressed_page_size, out, where, "page");
  if (used != header.compressed_page_size) {
    throw ParquetException(fmt::format("{}: page: encrypted module size does not match its header", where));
  }
  // From here the header describes the decrypted body, 1000 instead of 1032, as the decompression
  // that follows expects. A second call with the same header would therefore fail.
  header.compressed_page_size = static_cast<int32_t>(out.size());
  return out.data();
}

std::shared_ptr<ChunkDecryptor> MakeChunkDecryptor(const std::shared_ptr<const FileDecryptor>& file,
                                                   const format::ColumnChunk& chunk, int row_group, int column) {
  if (!file || !chunk.__isset.crypto_metadata) return nullptr;
  const auto& md = chunk.meta_data;
  // Offset 0 counts as no dictionary, since a Parquet file begins with its magic bytes and no page
  // can lie there. The answer decides which AAD the chunk's first header is opened with.
  const bool has_dictionary = md.__isset.dictionary_page_offset && md.dictionary_page_offset > 0;
  return std::make_shared<ChunkDecryptor>(file, row_group, column, has_dictionary);
}

}  // namespace vor::pq
