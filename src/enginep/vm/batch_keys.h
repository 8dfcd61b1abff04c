#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "output/distribution.h"
#include "vm/bare_vector.h"

namespace vor {

// One integer column's keys for a batch of records. A record's slot is state * 1024 + value for
// values 0-1023 (states regular, missing, not applicable, decided as the column's reader decides
// them); any other value takes the outside slot and keeps its own key. A table counts the slot
// combinations of a batch in a small array: indexed by the slots' offsets from the batch's lowest
// slot, or, when those ranges are too wide, by dense numbers given to the slots in order of first
// sight. Fixed keys of a table's other dimensions join each cell's keys as it is added.
class TBatchKeys {
 public:
  static constexpr std::int64_t kChunk = 16384;     // records per batch at most
  static constexpr std::size_t kMaxDimensions = 4;  // of a table tallied by batches
  static constexpr std::uint16_t kOutsideSlot = 3 * 1024;  // the slot of a value that keeps its own key
  static constexpr unsigned kSlotBits = 12;                // of a slot in a packed combination of slots

  TBatchKeys();

  // The keys of values[0..n), n at most kChunk; the values stay readable until forget.
  template <typename T>
  void fill(const T* values, const std::optional<T>& missing, const std::optional<T>& notapp, std::int64_t n);
  // The same for values whose states are given (0 regular, 1 missing, 2 not applicable).
  void fillStated(const std::int64_t* values, const std::uint8_t* states, std::int64_t n);
  // The keys of records [from, from + n) of another's batch, from the values it was filled with
  // (which must still be readable).
  void fillFrom(const TBatchKeys& whole, std::int64_t from, std::int64_t n);
  // Ready for the next batch.
  void forget();
  // The keys of n records whose slots the caller writes itself into slotRoom() (none the outside
  // slot), such as the slots of a column's dictionary entries give them.
  std::uint16_t* slotRoom() { return slots_.data(); }
  void fillSlots(std::int64_t n);
  // The slots that fill gives n values, into out; false when one of them is the outside slot.
  static bool slotsOfValues(const std::int64_t* values, std::int64_t n, const std::optional<std::int64_t>& missing,
                      const std::optional<std::int64_t>& notapp, std::uint16_t* out);
  // The value of a slot (not the outside one).
  static std::int64_t valueOfSlot(std::uint16_t slot) { return keyOfSlot(slot).value; }

  // Per record its slot; the batch's lowest slot and the width of its range of slots.
  const std::uint16_t* slots() const { return slots_.data(); }
  std::uint16_t low() const { return low_; }
  std::size_t span() const { return static_cast<std::size_t>(high_ - low_) + 1; }
  // Per record the dense number of its slot (numbered once per batch), and how many there are.
  const std::uint16_t* ids();
  std::size_t distinctCount();
  bool anyOutside() const;
  bool outside(std::int64_t i) const;
  // The key of record i, and that of a slot (not the outside one).
  TVorDistribution::IntegerKey key(std::int64_t i) const;
  static TVorDistribution::IntegerKey keyOfSlot(std::uint16_t slot);
  std::uint16_t slotOfId(std::uint16_t id) const { return distinct_[id]; }

 private:
  friend class TBatchSource;
  const std::int64_t* integers_ = nullptr;
  const bool* booleans_ = nullptr;
  const std::uint8_t* states_ = nullptr;
  std::optional<std::int64_t> integerMissing_, integerNotapp_;
  std::optional<bool> booleanMissing_, booleanNotapp_;
  std::int64_t count_ = 0;
  std::uint16_t low_ = 0;
  std::uint16_t high_ = 0;
  std::vector<std::uint16_t> slots_;
  bool numbered_ = false;
  std::vector<std::uint16_t> ids_;
  std::vector<std::uint16_t> idOf_;
  std::vector<std::uint16_t> distinct_;
};

// The values some batches' keys are made from, copied so that they outlive the buffers they came
// from: a range of a loop's records, gathered step by step on the program's thread and made into
// keys on a worker.
class TBatchSource {
 public:
  // Appends n values of a column with its codes; false, and nothing appended, when the codes are
  // not those of the values held.
  template <typename T>
  bool append(const T* values, const std::optional<T>& missing, const std::optional<T>& notapp, std::int64_t n);
  // Appends values [from, from + n) of those the keys were filled with; false as above.
  bool appendFrom(const TBatchKeys& whole, std::int64_t from, std::int64_t n);
  std::int64_t size() const { return size_; }
  // Keeps the first `size` values only; clear keeps none, and the room for them.
  void truncate(std::int64_t size);
  void clear() { truncate(0); }
  void reserve(std::int64_t values);
  // Fills keys with values [from, from + n) held, n at most TBatchKeys::kChunk.
  void fill(TBatchKeys& keys, std::int64_t from, std::int64_t n) const;

 private:
  enum class Kind : std::uint8_t { None, Integer, Boolean, Stated };
  bool take(Kind kind, std::int64_t n);

  Kind kind_ = Kind::None;
  std::int64_t size_ = 0;
  // Written as they grow (streamed past the cache: a worker reads them next).
  BareVector<std::int64_t> integers_;
  std::unique_ptr<bool[]> booleans_;
  std::int64_t booleanCapacity_ = 0;
  BareVector<std::uint8_t> states_;
  std::optional<std::int64_t> integerMissing_, integerNotapp_;
  std::optional<bool> booleanMissing_, booleanNotapp_;
};

// A table dimension in a batch: a column's keys, or (keys null) one key that holds for every
// record of the batch.
struct TBatchDimension {
  TBatchKeys* keys = nullptr;
  TVorDistribution::IntegerKey fixed;
};

// The varying keys of record i of a batch, value and state each, for a combination that lies
// outside the dense slots and is told apart by its values.
using TBatchOutsideKey = std::array<std::int64_t, 2 * TBatchKeys::kMaxDimensions>;
TBatchOutsideKey outsideKeyOf(const std::vector<TBatchDimension>& dimensions, std::int64_t i);

// The slots of record i's varying keys packed into one number, how many keys vary, and whether any
// of them lies outside the slots (the packed number then tells nothing apart).
struct TBatchPackedSlots {
  std::uint64_t packed = 0;
  std::size_t varying = 0;
  bool outside = false;
};
inline TBatchPackedSlots packedSlotsOf(const std::vector<TBatchDimension>& dimensions, std::int64_t i) {
  TBatchPackedSlots out;
  for (const TBatchDimension& dimension : dimensions) {
    if (dimension.keys == nullptr) continue;
    const std::uint16_t slot = dimension.keys->slots()[i];
    out.outside = out.outside || slot == TBatchKeys::kOutsideSlot;
    out.packed = (out.packed << TBatchKeys::kSlotBits) | slot;
    ++out.varying;
  }
  return out;
}

// Tallies a batch of n records into a tree of plain counters, dimensions[d] giving the keys of
// dimension d (at most kMaxDimensions); as n calls of the tree's add would. cells is scratch
// space kept between batches.
void tallyBatch(TVorDistribution* tree, const std::vector<TBatchDimension>& dimensions, std::int64_t n,
                std::vector<std::uint32_t>& cells);
// A cell of a batch kept to be added to its tree later: its keys and its count.
struct TBatchCell {
  std::array<TVorDistribution::IntegerKey, TBatchKeys::kMaxDimensions> keys{};
  double count = 0;
  // For a count weighed by a whole-number variable, the sum of its records' weights.
  double sum = 0;
};
// Appends to out the cells tallyBatch would add to a tree, in the order it would add them.
void collectBatch(std::vector<TBatchCell>& out, const std::vector<TBatchDimension>& dimensions, std::int64_t n,
                  std::vector<std::uint32_t>& cells);
// The same as tallyBatch when every dimension is a column's keys.
void tallyBatch(TVorDistribution* tree, const std::vector<TBatchKeys*>& keys, std::int64_t n,
                std::vector<std::uint32_t>& cells);

}  // namespace vor
