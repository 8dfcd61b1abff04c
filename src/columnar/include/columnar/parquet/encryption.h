#pragma once

#include <memory>
#include <string>

namespace vor::pq {

struct ParquetCipher {
  enum type { AES_GCM_V1 = 0, AES_GCM_CTR_V1 = 1 };
};

// Writing with modular encryption: AES_GCM_V1, the footer encrypted ("PARE" at both ends) and every
// column encrypted with the footer key. No key metadata and no AAD prefix are stored, so a reader
// needs nothing but the key. The key is the raw bytes of an AES key: 16, 24 or 32 bytes.
class FileEncryptionProperties {
 public:
  class Builder {
   public:
    explicit Builder(std::string footer_key) : footer_key_(std::move(footer_key)) {}
    ~Builder();
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;
    // Throws ParquetException for a key of another length.
    std::shared_ptr<FileEncryptionProperties> build();

   private:
    std::string footer_key_;
  };

  explicit FileEncryptionProperties(std::string footer_key);
  ~FileEncryptionProperties();
  FileEncryptionProperties(const FileEncryptionProperties&) = delete;
  FileEncryptionProperties& operator=(const FileEncryptionProperties&) = delete;

  ParquetCipher::type algorithm() const { return ParquetCipher::AES_GCM_V1; }
  bool encrypted_footer() const { return true; }
  const std::string& footer_key() const { return footer_key_; }

 private:
  std::string footer_key_;
};

// Reading encrypted files with the footer key alone: files whose footer is encrypted and whose
// columns use that key (or are not encrypted). Plain files, plaintext footers, column keys and
// AES_GCM_CTR_V1 are refused.
class FileDecryptionProperties {
 public:
  class Builder {
   public:
    Builder() = default;
    ~Builder();
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;
    Builder* footer_key(std::string key) {
      footer_key_ = std::move(key);
      return this;
    }
    // Throws ParquetException for a key of another length.
    std::shared_ptr<FileDecryptionProperties> build();

   private:
    std::string footer_key_;
  };

  explicit FileDecryptionProperties(std::string footer_key);
  ~FileDecryptionProperties();
  FileDecryptionProperties(const FileDecryptionProperties&) = delete;
  FileDecryptionProperties& operator=(const FileDecryptionProperties&) = delete;

  const std::string& footer_key() const { return footer_key_; }

 private:
  std::string footer_key_;
};

}  // namespace vor::pq
