/*
 * Reads column files that hold one fixed-width value per record. `open` finds the file and refuses
 * one too short for the entity; after that each `next` decodes one value at the stream's place and
 * stores it through a setter. The bit-packed variables also keep a current word and a mask, which
 * together mark the next bit to take, so whatever moves the stream must set both again. The text
 * and bit-packed variables can reposition once per `enableSeek`; the fixed-width numbers only go
 * forward.
 */
#include "storage/variable_dicx.h"

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include <bit>
#include <cstring>
#include <vector>

#include "foundation/messages.h"
#include "vorengine/dictionary.h"
#include "vorengine/encoding.h"
#include "vorengine/entity.h"
#include "vorengine/exception.h"
#include "vorengine/utils.h"

namespace {

constexpr int kColumnFileNotFound = 132;  // SE_1032
constexpr int kColumnFileShort = 137;     // SE_1037
// The first bit taken from a word. The mask starts here and shifts right; when it reaches 0 the
// word is used up.
constexpr std::uint32_t kTopBit = 0x80000000u;

// Builds the value by shifts, so the result does not depend on the byte order of the machine. The
// bytes 34 12 give 0x1234 as a 16-bit integer. A real is gathered in an integer of its own size
// and its bits are then reinterpreted, not converted.
template <typename T>
T fromLittleEndian(const unsigned char* bytes) {
  using U = std::make_unsigned_t<std::conditional_t<std::is_floating_point_v<T>,
                                                    std::conditional_t<sizeof(T) == 4, std::int32_t, std::int64_t>, T>>;
  U bits = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<U>(static_cast<U>(bytes[i]) << (8 * i));
  return std::bit_cast<T>(bits);
}

}  // namespace

// Its text changes only through setString.
TVorVariableInternalDicx::TVorVariableInternalDicx(TVorEntity* entity) : TVorVariableInternal(entity) {
  countTextChanges();
}

TVorVariableInternalDicx::~TVorVariableInternalDicx() { stream_.reset(); }

// The new stream is kept apart until a file has opened, so `stream_` stays empty when no candidate
// is found and `readBytes` then reports a column that is not open.
void TVorVariableInternalDicx::open() {
  stream_.reset();
  auto stream = std::make_shared<std::ifstream>();
  // Must come before the file is opened: a buffer given to a file stream that is already open may
  // be ignored.
  prepareStream(*stream);
  const std::string folder = dictionary() != nullptr ? dictionary()->filePath() : std::string();
  // The working directory first, then beside the dictionary.
  std::vector<std::string> candidates{fileName()};
  if (!folder.empty()) {
    candidates.push_back(folder + "/" + fileName());
    candidates.push_back(vor::realPath(folder, fileName()));
  }
  for (const auto& path : candidates) {
    if (path.empty()) continue;
    stream->open(path, std::ios::in | std::ios::binary);
    if (stream->is_open()) {
      stream_ = std::move(stream);
      // Throws for a short file after dropping the stream again, so a refused column is left
      // closed. The later candidates are not tried then.
      checkLength(path);
      return;
    }
    // A failed open leaves the stream in a failed state, which is cleared before the next path is
    // tried.
    stream->clear();
  }
  throw vor::errorException(kColumnFileNotFound, name(), fileName());
}

// A column holds one value for every record of its entity: a shorter file would leave records
// with the value of the one before, so it is refused before anything is read.
void TVorVariableInternalDicx::checkLength(const std::string& path) {
  // `valuesIn` divides by the size, so a size below 1 must not get past this line.
  if (entity() == nullptr || size() < 1) return;
  const std::int64_t records = entity()->recordCount(false);
  const std::int64_t held = valuesIn(vor::fileSize(path));
  // For example, a 2-byte column of an entity with 100 records needs 200 bytes. A file of 150
  // bytes holds 75 values and is refused, and the message names record 76, the first without a
  // value.
  if (held < records) {
    stream_.reset();
    throw vor::errorException(kColumnFileShort, path, fullName(), held + 1);
  }
}

void TVorVariableInternalDicx::close() { stream_.reset(); }

// The state left by the previous record is replaced first. The not-applicable value is compared
// last, so it wins where both declared values are the same number.
void TVorVariableInternalDicx::classify(std::int64_t value) {
  setState(VAR_STATE_REGULAR);
  const double v = static_cast<double>(value);
  if (missing() && v == *missing()) setState(VAR_STATE_MISSING);
  if (notapp() && v == *notapp()) setState(VAR_STATE_NOTAPPL);
}

// A result below `count` means that the file ended. The stream then stays in a failed state and
// gives nothing more until a seek clears it.
std::int64_t TVorVariableInternalDicx::readBytes(char* buffer, std::int64_t count) {
  if (!stream_) throw vor::exception(fmt::format("The column file of variable {} is not open", fullName()));
  stream_->read(buffer, count);
  return stream_->gcount();
}

// --- bit-packed ---------------------------------------------------------------------------------

TVorVariablePck::TVorVariablePck(TVorEntity* entity, std::int32_t size) : TVorVariableInternalDicx(entity) {
  setType(VAR_TYPE_INTEGER);
  setSize(size);
  setDataFormat(1);
}

TVorVariablePck::~TVorVariablePck() {
  // The stream uses the buffer until it is gone.
  stream_.reset();
}

void TVorVariablePck::prepareStream(std::ifstream& stream) {
  // The old stream must be gone by now, since this frees the buffer it reads into; both `open`
  // methods drop it before they get here.
  buffer_ = std::make_unique<char[]>(kBufferLength);
  stream.rdbuf()->pubsetbuf(buffer_.get(), static_cast<std::streamsize>(kBufferLength));
}

void TVorVariablePck::open() {
  if (size() < 1) throw vor::exception(fmt::format("Invalid size {} of variable {}", size(), fullName()));
  stream_.reset();
  TVorVariableInternalDicx::open();
  // `checkLength` reads only the file's size, so the stream is still at its first byte and the
  // word loaded next is word 0.
  mask_ = kTopBit;
  // An empty file has no first word: the first next loads (and fails) again.
  if (readWord(&word_) == 0) mask_ = 0;
}

// The size counts bits here, not bytes: 10 bytes of a 3-bit column hold 80 / 3 = 26 values.
std::int64_t TVorVariablePck::valuesIn(std::int64_t bytes) const { return bytes * 8 / size(); }

void TVorVariablePck::close() {
  TVorVariableInternalDicx::close();
  // Freed only after the stream that reads into it has been closed.
  buffer_.reset();
}

// Bytes that the file no longer has stay zero, and a word of one to three bytes still counts as
// read. Only an answer of 0 means the end.
std::int64_t TVorVariablePck::readWord(std::uint32_t* word) {
  unsigned char bytes[4] = {0, 0, 0, 0};
  const std::int64_t n = readBytes(reinterpret_cast<char*>(bytes), 4);
  *word = fromLittleEndian<std::uint32_t>(bytes);
  return n;
}

// Gathers the value bit by bit, highest bit first, so it may cross from one word into the next.
// With a size of 20, the second value takes the last 12 bits of the first word and the first 8 of
// the second.
bool TVorVariablePck::next() {
  // Unsigned: a field wider than 32 bits keeps its last 32.
  std::uint32_t value = 0;
  for (std::int32_t i = 0; i < size(); ++i) {
    if (mask_ == 0) {
      // The mask stays 0, so a further call tries to load again instead of using old bits. The
      // bits gathered so far are dropped.
      if (readWord(&word_) == 0) return false;
      mask_ = kTopBit;
    }
    value = (value << 1) | ((word_ & mask_) != 0 ? 1u : 0u);
    mask_ >>= 1;
  }
  // Only a field of 32 bits or more can come out negative: 32 one-bits give -1, while 8 one-bits
  // give 255.
  const std::int64_t extended = static_cast<std::int32_t>(value);
  setInteger(extended);
  classify(extended);
  return true;
}

// Does nothing unless `enableSeek` was called since the last seek. The record counts from 1. For
// record 12 of a 3-bit column, 33 bits come before it: the word at byte 4 is loaded and the mask
// starts one bit below the top.
void TVorVariablePck::seek(std::int64_t record) {
  if (!seekPending_ || !stream_) return;
  seekPending_ = false;
  const std::int64_t bit = (record - 1) * static_cast<std::int64_t>(size());
  if (bit < 0) throw vor::exception(fmt::format("Invalid record {} of variable {}", record, fullName()));
  // An earlier read that met the end of the file would otherwise make the reposition fail.
  stream_->clear();
  stream_->seekg(static_cast<std::streamoff>(4 * (bit / 32)));
  if (readWord(&word_) == 0) {
    mask_ = 0;
    return;
  }
  mask_ = kTopBit >> (bit % 32);
}

TVorVariableBin::TVorVariableBin(TVorEntity* entity, std::int32_t size) : TVorVariablePck(entity, size) {
  setDataFormat(2);
}

// The swap puts the first byte of the file into the top bits, where `next` starts. The bytes 12 34
// 56 78 arrive as 0x78563412 and become 0x12345678. In a short last word the bytes that are there
// come first.
std::int64_t TVorVariableBin::readWord(std::uint32_t* word) {
  const std::int64_t n = TVorVariablePck::readWord(word);
  if (n > 0) *word = __builtin_bswap32(*word);
  return n;
}

// --- text ---------------------------------------------------------------------------------------

TVorVariableString::TVorVariableString(TVorEntity* entity, std::int32_t size) : TVorVariableInternalDicx(entity) {
  setType(VAR_TYPE_STRING);
  setSize(size);
  setDataFormat(3);
}

void TVorVariableString::open() {
  // The size is both the length of each read and the divisor in the length check.
  if (size() < 1) throw vor::exception(fmt::format("Invalid size {} of variable {}", size(), fullName()));
  TVorVariableInternalDicx::open();
}

// The field is cut at its first zero byte before it is trimmed, so padding in front of the zero
// goes too: the eight bytes "AB", two blanks, a zero and "xyz" give "AB". A shorter field at the
// end of the file is taken as it is.
bool TVorVariableString::next() {
  std::string bytes(static_cast<std::size_t>(size()), '\0');
  const std::int64_t n = readBytes(bytes.data(), size());
  if (n <= 0) return false;
  bytes.resize(static_cast<std::size_t>(n));
  const auto zero = bytes.find('\0');
  if (zero != std::string::npos) bytes.resize(zero);
  vor::trim(bytes);
  // Only the raw field is bounded by the width: converted text keeps every character.
  if (!utf8::is_valid(bytes.begin(), bytes.end())) bytes = vor::convertTextToUtf8(bytes);
  setString(bytes.c_str());
  return true;
}

void TVorVariableString::seek(std::int64_t record) {
  if (!seekPending_ || !stream_) return;
  seekPending_ = false;
  if (record < 1) throw vor::exception(fmt::format("Invalid record {} of variable {}", record, fullName()));
  stream_->clear();
  // With a width of 10, record 4 starts at byte 30.
  stream_->seekg(static_cast<std::streamoff>(static_cast<std::int64_t>(size()) * (record - 1)));
}

// --- fixed-width numbers ------------------------------------------------------------------------

template <typename T, int Format>
TVorVariableInt<T, Format>::TVorVariableInt(TVorEntity* entity) : TVorVariableInternalDicx(entity) {
  setType(VAR_TYPE_INTEGER);
  setSize(static_cast<std::int32_t>(sizeof(T)));
  setDataFormat(Format);
}

template <typename T, int Format>
bool TVorVariableInt<T, Format>::next() {
  unsigned char bytes[sizeof(T)] = {};
  // A partial value at the end of a truncated file is no value.
  if (readBytes(reinterpret_cast<char*>(bytes), sizeof(T)) != static_cast<std::int64_t>(sizeof(T))) return false;
  // The value is decoded in its own signed type and then widened, which keeps the sign: the bytes
  // FE FF of a 2-byte column give -2.
  const std::int64_t value = fromLittleEndian<T>(bytes);
  setInteger(value);
  classify(value);
  return true;
}

template <typename T, int Format>
TVorVariableDbl<T, Format>::TVorVariableDbl(TVorEntity* entity) : TVorVariableInternalDicx(entity) {
  setType(VAR_TYPE_REAL);
  setSize(static_cast<std::int32_t>(sizeof(T)));
  setDataFormat(Format);
}

template <typename T, int Format>
bool TVorVariableDbl<T, Format>::next() {
  unsigned char bytes[sizeof(T)] = {};
  if (readBytes(reinterpret_cast<char*>(bytes), sizeof(T)) != static_cast<std::int64_t>(sizeof(T))) return false;
  // The bytes 00 00 80 3F of a 4-byte column become 0x3F800000, which is 1.0, and are then widened
  // to double.
  setReal(static_cast<double>(fromLittleEndian<T>(bytes)));
  return true;
}

// The template bodies are in this file, so only the types listed here can be linked. Each pair of
// type and format must match an alias in the header.
template class TVorVariableInt<std::int16_t, 4>;
template class TVorVariableInt<std::int32_t, 5>;
template class TVorVariableDbl<float, 6>;
template class TVorVariableDbl<double, 7>;
