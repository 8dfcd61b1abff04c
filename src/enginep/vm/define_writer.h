#pragma once

#include <cstdint>
#include <memory>
#include <string>

class TVorDefine;
class TVorDictionary;

namespace vor::pq {
class ParquetFileWriter;
class ColumnWriter;
}  // namespace vor::pq

// Receives the values of a saved define, one per record of its entity.
class TVorDefineWriter {
 public:
  explicit TVorDefineWriter(TVorDefine* define) : define_(define) {}
  TVorDefineWriter(const TVorDefineWriter&) = delete;
  TVorDefineWriter& operator=(const TVorDefineWriter&) = delete;
  virtual ~TVorDefineWriter() = default;

  virtual bool inMemory() = 0;
  virtual void open() {}
  virtual void close() {}
  virtual void writeInteger(std::int64_t value) = 0;
  virtual void writeReal(double value) = 0;
  virtual void writeString(const std::string& value) = 0;

  TVorDefine* define() const { return define_; }

 private:
  TVorDefine* define_;
};

// SAVE without a file: the values stay in the run.
class TVorDefineWriterMem : public TVorDefineWriter {
 public:
  using TVorDefineWriter::TVorDefineWriter;
  bool inMemory() override { return true; }
  void writeInteger(std::int64_t) override {}
  void writeReal(double) override {}
  void writeString(const std::string&) override {}
};

// SAVE "file": one encrypted column named after the define, in one row group.
class TVorDefineWriterRaw : public TVorDefineWriter {
 public:
  TVorDefineWriterRaw(TVorDefine* define, const std::string& fileName);
  ~TVorDefineWriterRaw() override;

  bool inMemory() override { return false; }
  void open() override;
  void close() override;
  void writeInteger(std::int64_t value) override;
  void writeReal(double value) override;
  void writeString(const std::string& value) override;

  // The file's place: absolute as given, otherwise beside the dictionary.
  std::string path() const;
  // Closes the file and puts it in place of the target.
  void commit();
  // Closes and deletes a file that must not join the database; an earlier target stays.
  void removeFile() noexcept;

  std::string fileName;
  std::shared_ptr<vor::pq::ParquetFileWriter> fileWriter;
  vor::pq::ColumnWriter* columnWriter = nullptr;
  TVorDictionary* dictionary;

 private:
  template <typename Writer, typename V>
  void write(const V& value);

  std::string tempPath_;
};
