#pragma once

// The variables of legacy databases: one binary column file per variable, one fixed-width value per
// record of its entity, read strictly in order (only bit-packed and text columns can reposition,
// once per enableSeek).

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "vorengine/variable_internal.h"

class TVorVariableInternalDicx : public TVorVariableInternal {
 public:
  explicit TVorVariableInternalDicx(TVorEntity* entity);
  ~TVorVariableInternalDicx() override;

  // Opens the column file: the file name as given, then beside the dictionary.
  void open() override;
  void close() override;
  std::int64_t asInteger() override { return number_.integer; }
  double asReal() override { return number_.real; }
  // Null for columns that hold no text, as for every storage.
  const char* asString() override { return type() == VAR_TYPE_STRING ? text_.c_str() : nullptr; }
  void setInteger(std::int64_t value) override { number_.integer = value; }
  void setReal(double value) override { number_.real = value; }
  void setString(const char* value) override {
    text_ = value != nullptr ? value : "";
    textChanged();
  }

  std::int32_t dataFormat() const { return format_; }
  void setDataFormat(std::int32_t format) { format_ = format; }

 protected:
  // Sets the state of an integer value from the missing and not-applicable values.
  void classify(std::int64_t value);
  // Reads up to count bytes; answers the number read.
  std::int64_t readBytes(char* buffer, std::int64_t count);
  // Called on the new stream before its file is opened.
  virtual void prepareStream(std::ifstream&) {}
  // How many values a column file of that many bytes holds.
  virtual std::int64_t valuesIn(std::int64_t bytes) const { return bytes / size(); }

  std::shared_ptr<std::ifstream> stream_;

 private:
  void checkLength(const std::string& path);

  std::int32_t format_ = 0;
  // Integer and real values share their storage; asReal of an integer column reads its bits.
  union {
    std::int64_t integer;
    double real;
  } number_{};
  std::string text_;
};

// Bit-packed integers: 32-bit words stored little-endian, bits taken from bit 31 down.
class TVorVariablePck : public TVorVariableInternalDicx {
 public:
  TVorVariablePck(TVorEntity* entity, std::int32_t size);
  ~TVorVariablePck() override;

  void open() override;
  void close() override;
  bool next() override;
  void seek(std::int64_t record) override;
  void enableSeek() override { seekPending_ = true; }
  // Reads the next four bytes into word; answers the number of bytes read.
  virtual std::int64_t readWord(std::uint32_t* word);

  static constexpr std::size_t kBufferLength = 256000;

 protected:
  void prepareStream(std::ifstream& stream) override;
  std::int64_t valuesIn(std::int64_t bytes) const override;

 private:
  std::unique_ptr<char[]> buffer_;
  std::uint32_t mask_ = 0;
  std::uint32_t word_ = 0;
  bool seekPending_ = true;
};

// The same bit stream with its words stored big-endian: a plain stream of bytes.
class TVorVariableBin : public TVorVariablePck {
 public:
  TVorVariableBin(TVorEntity* entity, std::int32_t size);
  std::int64_t readWord(std::uint32_t* word) override;
};

// Fixed-width text, padded with white space or ended by a zero byte.
class TVorVariableString : public TVorVariableInternalDicx {
 public:
  TVorVariableString(TVorEntity* entity, std::int32_t size);

  void open() override;
  bool next() override;
  void seek(std::int64_t record) override;
  void enableSeek() override { seekPending_ = true; }

 private:
  bool seekPending_ = true;
};

// Little-endian signed integers of 2 or 4 bytes; never seek.
template <typename T, int Format>
class TVorVariableInt : public TVorVariableInternalDicx {
 public:
  explicit TVorVariableInt(TVorEntity* entity);
  bool next() override;
};

// Little-endian IEEE reals of 4 or 8 bytes; never seek, never missing.
template <typename T, int Format>
class TVorVariableDbl : public TVorVariableInternalDicx {
 public:
  explicit TVorVariableDbl(TVorEntity* entity);
  bool next() override;
};

using TVorVariableInt16 = TVorVariableInt<std::int16_t, 4>;
using TVorVariableInt32 = TVorVariableInt<std::int32_t, 5>;
using TVorVariableSingle = TVorVariableDbl<float, 6>;
using TVorVariableDouble = TVorVariableDbl<double, 7>;
