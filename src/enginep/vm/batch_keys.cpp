/*
 * Turns the key columns of a batch into small slot numbers and counts how often each combination
 * of keys occurs, so that a tree is visited once per combination rather than once per record where
 * that pays. TBatchSource gathers values over several appends and fills TBatchKeys from them; the
 * tally functions then read slots, or ids numbered on demand. Filled keys point into the arrays
 * they were given, which must stay in place while the keys are read. The fills leave an earlier
 * numbering and the other type's pointer alone, so forget() belongs between one batch and the
 * next.
 */
#include "vm/batch_keys.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

#include "storage/variable_vbfx.h"
#include "vm/stream_copy.h"
#include "vorengine/exception.h"

namespace vor {

namespace {

// Values 0 to 1023 have a slot in each of the three states: slot = state * 1024 + value. Value 5
// is slot 5 when regular, 1029 when missing and 2053 when not applicable.
constexpr std::int64_t kValues = 1024;
constexpr std::uint16_t kOutside = TBatchKeys::kOutsideSlot;
// The outside slot, 3072, comes right after the last real one, 3071. Being the highest, it shows
// up in a batch's maximum, which is how outside values are detected.
static_assert(kOutside == 3 * kValues && (std::size_t{1} << TBatchKeys::kSlotBits) > kOutside);
constexpr std::size_t kSlots = kOutside + 1;
// Ids stay below kSlots (3073), so this mark cannot be mistaken for one.
constexpr std::uint16_t kUnseen = 0xFFFF;
// The fewest records worth a counting array, and its largest size.
constexpr std::int64_t kFewest = 32;
constexpr std::size_t kMaxCells = 1 << 16;
constexpr std::size_t kFewCells = 64;
constexpr std::size_t kMaxDimensions = TBatchKeys::kMaxDimensions;
// Indexed by a slot's state part, so the order must match the 0, 1 and 2 that the fills compute
// and that fillStated is handed.
constexpr eVarState kSlotStates[] = {VAR_STATE_REGULAR, VAR_STATE_MISSING, VAR_STATE_NOTAPPL};

// The keys of a table's varying dimensions, without allocating per batch.
struct Keys {
  std::array<TBatchKeys*, kMaxDimensions> items{};
  std::size_t count = 0;
  std::size_t size() const { return count; }
  TBatchKeys* operator[](std::size_t d) const { return items[d]; }
  const TBatchKeys* const* begin() const { return items.data(); }
  const TBatchKeys* const* end() const { return items.data() + count; }
};
using Key = TVorDistribution::IntegerKey;

// Where a table's dimensions take their keys from: the batch's keys, the d-th going to dimension
// position[d], and the keys fixed for the batch, already in place in full.
struct Layout {
  std::array<std::size_t, kMaxDimensions> position{};
  std::array<Key, kMaxDimensions> full{};
};

// Adds record i on its own with a count of 1: the fixed keys are copied from the layout, and the
// varying ones are written over their positions.
template <typename Add>
void tallyRecord(Add& add, const Keys& keys, const Layout& layout, std::int64_t i) {
  std::array<Key, kMaxDimensions> key = layout.full;
  for (std::size_t d = 0; d < keys.size(); ++d) key[layout.position[d]] = keys[d]->key(i);
  add(key.data(), 1.0);
}

// Counts the batch's cells, index(d, i) giving record i's index in dimension d, then adds each
// cell with its count through add(keys, count); slotOf(d, j) gives the slot of index j.
template <typename Add, typename Index, typename SlotOf>
void countCells(Add& add, const Keys& keys, const Layout& layout, std::int64_t n, const std::array<std::size_t, kMaxDimensions>& sizes,
                std::size_t count, std::vector<std::uint32_t>& cells, Index index, SlotOf slotOf) {
  // The room of cells is reused from call to call, so its old counts have to be zeroed first.
  const std::size_t dims = keys.size();
  cells.assign(count, 0);
  // Numbers a combination in mixed radix, dimension 0 varying fastest. With sizes 3 and 4 and
  // indexes 2 and 1, the cell is 1 * 3 + 2 = 5. Each index must lie below its size, or two
  // combinations would share a cell.
  const auto cellOf = [&](std::int64_t i) {
    std::size_t cell = 0;
    for (std::size_t d = dims; d-- > 0;) cell = cell * sizes[d] + index(d, i);
    return cell;
  };
  bool outside = false;
  for (const TBatchKeys* k : keys) outside = outside || k->anyOutside();
  // All values beyond the slots share kOutside, so counting by slot would merge different keys,
  // and keyOfSlot cannot decode that slot. These records are added during this loop, ahead of the
  // counted cells.
  if (outside) {
    // A record with an outside key goes to the tree on its own; its cell stays empty.
    for (std::int64_t i = 0; i < n; ++i) {
      bool alone = false;
      for (const TBatchKeys* k : keys) alone = alone || k->outside(i);
      if (alone) tallyRecord(add, keys, layout, i);
      else ++cells[cellOf(i)];
    }
  } else if (dims == 1) {
    // One and two dimensions are written out to spare the inner loop of cellOf; they give the same
    // cell numbers.
    for (std::int64_t i = 0; i < n; ++i) ++cells[index(0, i)];
  } else if (dims == 2) {
    const std::size_t stride = sizes[0];
    for (std::int64_t i = 0; i < n; ++i) ++cells[index(0, i) + stride * index(1, i)];
  } else {
    for (std::int64_t i = 0; i < n; ++i) ++cells[cellOf(i)];
  }
  std::array<Key, kMaxDimensions> key = layout.full;
  // Undoes cellOf: the remainder by a dimension's size is its index, and the quotient holds the
  // rest. Cell 5 with sizes 3 and 4 gives 5 % 3 = 2, then 5 / 3 = 1. Empty cells are skipped, so
  // combinations that did not occur are not added.
  for (std::size_t cell = 0; cell < count; ++cell) {
    if (cells[cell] == 0) continue;
    std::size_t rest = cell;
    for (std::size_t d = 0; d < dims; ++d) {
      key[layout.position[d]] = TBatchKeys::keyOfSlot(slotOf(d, rest % sizes[d]));
      rest /= sizes[d];
    }
    add(key.data(), static_cast<double>(cells[cell]));
  }
}

// The slots of n integer values, and the lowest and highest of them: columnState's rule without
// branches (not applicable wins over missing), so that the loop runs on vector registers.
struct IntegerSlots {
  const std::int64_t* values;
  std::int64_t n;
  // The flag is needed beside the code: an absent code is passed as 0, and without the flag a real
  // value 0 would count as missing.
  bool hasMissing;
  std::int64_t missingCode;
  bool hasNotapp;
  std::int64_t notappCode;
  std::uint16_t* out;
};
// Inlined by force so that the loop is compiled with the target of the function that calls it.
// With n = 0 the result is low = kOutside and high = 0, which callers must allow for.
[[gnu::always_inline]] inline std::pair<std::uint16_t, std::uint16_t> integerSlots(const IntegerSlots& in) {
  std::uint16_t low = kOutside;
  std::uint16_t high = 0;
  for (std::int64_t i = 0; i < in.n; ++i) {
    const std::int64_t v = in.values[i];
    const auto isMissing = static_cast<std::uint16_t>(in.hasMissing & (v == in.missingCode));
    const auto isNotapp = static_cast<std::uint16_t>(in.hasNotapp & (v == in.notappCode));
    const auto state = static_cast<std::uint16_t>(isNotapp != 0 ? 2 : isMissing);
    // Compared as unsigned, a negative value becomes huge, so one comparison covers both ends of 0
    // to 1023. A value of 7 that equals both codes gets 2 * 1024 + 7 = 2055; -1 gets kOutside.
    const auto slot = static_cast<std::uint16_t>(static_cast<std::uint64_t>(v) < static_cast<std::uint64_t>(kValues)
                                                     ? state * kValues + static_cast<std::uint16_t>(v)
                                                     : kOutside);
    in.out[i] = slot;
    low = std::min(low, slot);
    high = std::max(high, slot);
  }
  return {low, high};
}
// The same loop compiled for the wide vector registers of processors that have them, and for any
// other; chosen once, on first use (not by the loader, which runs before a sanitizer's runtime).
[[gnu::target("avx2")]] std::pair<std::uint16_t, std::uint16_t> integerSlotsWide(const IntegerSlots& in) {
  return integerSlots(in);
}
std::pair<std::uint16_t, std::uint16_t> integerSlotsAny(const IntegerSlots& in) { return integerSlots(in); }
// The wide version may run only after this test, as its instructions are illegal on a processor
// without AVX2. The static's initializer runs once, even when several threads arrive together.
std::pair<std::uint16_t, std::uint16_t> slotsOf(const IntegerSlots& in) {
  static const auto chosen = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? &integerSlotsWide : &integerSlotsAny;
  }();
  return chosen(in);
}

}  // namespace

// The slot and id buffers hold kChunk records for good, which is why the fills clamp their count.
// idOf_ has an entry for kOutside too, since outside records are numbered like the others.
TBatchKeys::TBatchKeys()
    : slots_(static_cast<std::size_t>(kChunk)), ids_(static_cast<std::size_t>(kChunk)), idOf_(kSlots, kUnseen) {}

// Keeps the pointer and the codes besides the slots, because key() goes back to the value itself
// for a record outside the slots. Records past kChunk are left out.
template <typename T>
void TBatchKeys::fill(const T* values, const std::optional<T>& missing, const std::optional<T>& notapp,
                      std::int64_t n) {
  if constexpr (std::is_same_v<T, bool>) {
    booleans_ = values;
    booleanMissing_ = missing;
    booleanNotapp_ = notapp;
  } else {
    integers_ = values;
    integerMissing_ = missing;
    integerNotapp_ = notapp;
  }
  states_ = nullptr;
  count_ = std::clamp<std::int64_t>(n, 0, kChunk);
  if constexpr (std::is_same_v<T, std::int64_t>) {
    const auto [low, high] = slotsOf({values, count_, missing.has_value(), missing.value_or(0), notapp.has_value(),
                                      notapp.value_or(0), slots_.data()});
    low_ = low;
    // For an empty batch low is 3072 and high 0; taking the larger keeps low_ from exceeding
    // high_, so the range between them is not negative.
    high_ = std::max(low, high);
    return;
  }
  // Of the two instantiations, only the boolean one gets this far. False and true become values 0
  // and 1, so with true as the missing code a true record gets slot 1025.
  const bool hasMissing = missing.has_value();
  const bool hasNotapp = notapp.has_value();
  const T missingCode = missing.value_or(T{});
  const T notappCode = notapp.value_or(T{});
  std::uint16_t* out = slots_.data();
  std::uint16_t low = kOutside;
  std::uint16_t high = 0;
  for (std::int64_t i = 0; i < count_; ++i) {
    const T v = values[i];
    const auto value = static_cast<std::uint64_t>(static_cast<std::int64_t>(v));
    const auto isMissing = static_cast<std::uint64_t>(hasMissing & (v == missingCode));
    const auto isNotapp = static_cast<std::uint64_t>(hasNotapp & (v == notappCode));
    // columnState's rule without branches: not applicable wins over missing.
    const std::uint64_t state = isNotapp ? 2 : isMissing;
    const auto slot = static_cast<std::uint16_t>(value < static_cast<std::uint64_t>(kValues) ? state * kValues + value
                                                                                             : kOutside);
    out[i] = slot;
    low = std::min(low, slot);
    high = std::max(high, slot);
  }
  low_ = low;
  high_ = std::max(low, high);
}

// The template's body is in this source file, so other files can link against these two types
// alone.
template void TBatchKeys::fill(const std::int64_t*, const std::optional<std::int64_t>&,
                               const std::optional<std::int64_t>&, std::int64_t);
template void TBatchKeys::fill(const bool*, const std::optional<bool>&, const std::optional<bool>&, std::int64_t);

// Takes slots the caller has already written into slots_ and works out just their range. No values
// are kept behind them, so key() can serve such a batch only where no slot is kOutside.
void TBatchKeys::fillSlots(std::int64_t n) {
  integers_ = nullptr;
  booleans_ = nullptr;
  states_ = nullptr;
  count_ = std::clamp<std::int64_t>(n, 0, kChunk);
  // Slots lie below 2^15: compared as signed, the loop runs on the vector registers of any
  // processor.
  const auto* in = reinterpret_cast<const std::int16_t*>(slots_.data());
  auto low = static_cast<std::int16_t>(kOutside);
  std::int16_t high = 0;
  for (std::int64_t i = 0; i < count_; ++i) {
    low = std::min(low, in[i]);
    high = std::max(high, in[i]);
  }
  low_ = static_cast<std::uint16_t>(low);
  high_ = static_cast<std::uint16_t>(std::max(low, high));
}

// Writes n slots to out without the kChunk limit, so out needs room for all n. The result tells
// whether every value found a slot: a single outside value raises the maximum to kOutside.
bool TBatchKeys::slotsOfValues(const std::int64_t* values, std::int64_t n, const std::optional<std::int64_t>& missing,
                               const std::optional<std::int64_t>& notapp, std::uint16_t* out) {
  if (n <= 0) return true;
  const auto [low, high] = slotsOf({values, n, missing.has_value(), missing.value_or(0), notapp.has_value(),
                                         notapp.value_or(0), out});
  (void)low;
  return high != kOutside;
}

// Here the states come ready-made instead of from codes. Each must be 0, 1 or 2, as it is
// multiplied into the slot and later indexes kSlotStates: value 7 in state 2 gives slot 2055.
void TBatchKeys::fillStated(const std::int64_t* values, const std::uint8_t* states, std::int64_t n) {
  integers_ = values;
  booleans_ = nullptr;
  states_ = states;
  count_ = std::clamp<std::int64_t>(n, 0, kChunk);
  std::uint16_t* out = slots_.data();
  std::uint16_t low = kOutside;
  std::uint16_t high = 0;
  for (std::int64_t i = 0; i < count_; ++i) {
    const auto value = static_cast<std::uint64_t>(values[i]);
    const auto slot = static_cast<std::uint16_t>(
        value < static_cast<std::uint64_t>(kValues) ? states[i] * static_cast<std::uint64_t>(kValues) + value : kOutside);
    out[i] = slot;
    low = std::min(low, slot);
    high = std::max(high, slot);
  }
  low_ = low;
  high_ = std::max(low, high);
}

// Computes the slots again from the values, so that low_ and high_ fit the part and not the whole,
// which keeps the counting array small. The caller must see that the part lies within the whole.
void TBatchKeys::fillFrom(const TBatchKeys& whole, std::int64_t from, std::int64_t n) {
  // Stated keys set integers_ as well, so they have to be recognized first, or their states would
  // be lost.
  if (whole.states_ != nullptr) {
    fillStated(whole.integers_ + from, whole.states_ + from, n);
  } else if (whole.integers_ != nullptr) {
    fill(whole.integers_ + from, whole.integerMissing_, whole.integerNotapp_, n);
  } else if (whole.booleans_ != nullptr) {
    fill(whole.booleans_ + from, whole.booleanMissing_, whole.booleanNotapp_, n);
  } else {
    forget();
  }
}

// The first append settles the kind and later ones must match it. On a mismatch nothing changes,
// so the caller can use up what is held and start again.
bool TBatchSource::take(Kind kind, std::int64_t n) {
  if (kind_ != Kind::None && kind_ != kind) return false;
  kind_ = kind;
  size_ += n;
  return true;
}

// One pair of codes serves all the values held, so an append with other codes is refused. That
// test comes before take(), which already adds to size_, so a refused append leaves the source as
// it was.
template <typename T>
bool TBatchSource::append(const T* values, const std::optional<T>& missing, const std::optional<T>& notapp,
                          std::int64_t n) {
  if constexpr (std::is_same_v<T, bool>) {
    if (kind_ == Kind::Boolean && (booleanMissing_ != missing || booleanNotapp_ != notapp)) return false;
    if (!take(Kind::Boolean, n)) return false;
    booleanMissing_ = missing;
    booleanNotapp_ = notapp;
    // take() has already counted the new values, so the number held before is size_ less n.
    const std::int64_t held = size_ - n;
    if (size_ > booleanCapacity_) {
      // Doubling keeps repeated appends from copying the old values each time. From a capacity of
      // 100, a size of 150 grows to 200, and a size of 250 straight to 250. A plain array is used
      // because the keys need a bool pointer, which a std::vector<bool> cannot give.
      const std::int64_t capacity = std::max(size_, 2 * booleanCapacity_);
      auto grown = std::make_unique<bool[]>(static_cast<std::size_t>(capacity));
      std::copy(booleans_.get(), booleans_.get() + held, grown.get());
      booleans_ = std::move(grown);
      booleanCapacity_ = capacity;
    }
    streamCopy(booleans_.get() + held, values, static_cast<std::size_t>(n));
  } else {
    if (kind_ == Kind::Integer && (integerMissing_ != missing || integerNotapp_ != notapp)) return false;
    if (!take(Kind::Integer, n)) return false;
    integerMissing_ = missing;
    integerNotapp_ = notapp;
    streamAppend(integers_, values, static_cast<std::size_t>(n));
  }
  return true;
}

template bool TBatchSource::append(const std::int64_t*, const std::optional<std::int64_t>&,
                                   const std::optional<std::int64_t>&, std::int64_t);
template bool TBatchSource::append(const bool*, const std::optional<bool>&, const std::optional<bool>&, std::int64_t);

// Copies the values behind a part of the batch, not its slots, so the range is checked against the
// records the batch really holds before any pointer is moved.
bool TBatchSource::appendFrom(const TBatchKeys& whole, std::int64_t from, std::int64_t n) {
  if (from < 0 || n < 0 || from + n > whole.count_) throw vor::exception("A range past the keys of its batch");
  if (whole.states_ != nullptr) {
    if (!take(Kind::Stated, n)) return false;
    streamAppend(integers_, whole.integers_ + from, static_cast<std::size_t>(n));
    streamAppend(states_, whole.states_ + from, static_cast<std::size_t>(n));
    return true;
  }
  if (whole.integers_ != nullptr) {
    return append(whole.integers_ + from, whole.integerMissing_, whole.integerNotapp_, n);
  }
  if (whole.booleans_ != nullptr) {
    return append(whole.booleans_ + from, whole.booleanMissing_, whole.booleanNotapp_, n);
  }
  // Keys filled from slots alone, or forgotten, have no values to copy, so only an empty range
  // succeeds.
  return n == 0;
}

void TBatchSource::reserve(std::int64_t values) {
  integers_.reserve(static_cast<std::size_t>(values));
}

// A negative size counts as zero, and a size at or above the present one changes nothing. Booleans
// need no resizing: size_ alone says how many are held, and the next append writes over the rest.
void TBatchSource::truncate(std::int64_t size) {
  if (size >= size_) return;
  size_ = std::max<std::int64_t>(size, 0);
  if (kind_ == Kind::Integer || kind_ == Kind::Stated) integers_.resize(static_cast<std::size_t>(size_));
  if (kind_ == Kind::Stated) states_.resize(static_cast<std::size_t>(size_));
  // An emptied source forgets its kind, so the next append may bring another kind or other codes.
  if (size_ == 0) kind_ = Kind::None;
}

// The keys are left pointing into this source's buffers. An append that moves a buffer, or the end
// of the source, makes them unusable until they are filled again.
void TBatchSource::fill(TBatchKeys& keys, std::int64_t from, std::int64_t n) const {
  switch (kind_) {
    case Kind::Integer:
      keys.fill(integers_.data() + from, integerMissing_, integerNotapp_, n);
      break;
    case Kind::Boolean:
      keys.fill(booleans_.get() + from, booleanMissing_, booleanNotapp_, n);
      break;
    case Kind::Stated:
      keys.fillStated(integers_.data() + from, states_.data() + from, n);
      break;
    case Kind::None:
      keys.forget();
      break;
  }
}

// Numbers the batch's slots in the order they first occur, once per batch: slots 7, 1029, 7 give
// ids 0, 1, 0, with distinct_ holding 7 and 1029 for the way back.
const std::uint16_t* TBatchKeys::ids() {
  if (!numbered_) {
    for (std::int64_t i = 0; i < count_; ++i) {
      const std::uint16_t slot = slots_[static_cast<std::size_t>(i)];
      std::uint16_t id = idOf_[slot];
      if (id == kUnseen) {
        id = static_cast<std::uint16_t>(distinct_.size());
        idOf_[slot] = id;
        distinct_.push_back(slot);
      }
      ids_[static_cast<std::size_t>(i)] = id;
    }
    numbered_ = true;
  }
  return ids_.data();
}

std::size_t TBatchKeys::distinctCount() {
  // The numbering is made on demand, so it has to run before distinct_ is read.
  ids();
  return distinct_.size();
}

void TBatchKeys::forget() {
  // Resets just the entries this batch used, which costs less than clearing all 3073 when few
  // slots occurred. It must precede the clearing of distinct_, the only list of those entries.
  for (const std::uint16_t slot : distinct_) idOf_[slot] = kUnseen;
  distinct_.clear();
  numbered_ = false;
  count_ = 0;
  integers_ = nullptr;
  booleans_ = nullptr;
  states_ = nullptr;
}

// The count is tested as well because an empty fill leaves high_ at kOutside.
bool TBatchKeys::anyOutside() const { return count_ > 0 && high_ == kOutside; }

bool TBatchKeys::outside(std::int64_t i) const { return slots_[static_cast<std::size_t>(i)] == kOutside; }

// Slot 1029 gives value 1029 % 1024 = 5 and state 1029 / 1024 = 1, missing. kOutside must not come
// here: 3072 / 1024 = 3 lies past the end of kSlotStates.
TVorDistribution::IntegerKey TBatchKeys::keyOfSlot(std::uint16_t slot) {
  return {slot % kValues, kSlotStates[slot / kValues]};
}

// A record within the slots is decoded from its slot alone. One outside is read from the source
// arrays, states_ first, since keys with given states have no codes to tell the state by.
TVorDistribution::IntegerKey TBatchKeys::key(std::int64_t i) const {
  const std::uint16_t slot = slots_[static_cast<std::size_t>(i)];
  if (slot != kOutside) return keyOfSlot(slot);
  if (states_ != nullptr) return {integers_[i], kSlotStates[states_[i]]};
  if (integers_ != nullptr) {
    const std::int64_t v = integers_[i];
    return {v, columnState(v, integerMissing_, integerNotapp_)};
  }
  const bool v = booleans_[i];
  return {static_cast<std::int64_t>(v), columnState(v, booleanMissing_, booleanNotapp_)};
}

namespace {

// The cells of a batch as tallyBatch takes them, each handed to add(keys, count) in the order the
// tree would take them.
template <typename Add>
void tallyInto(Add& add, const std::vector<TBatchDimension>& dimensions, std::int64_t n,
               std::vector<std::uint32_t>& cells) {
  // The layout and keys are arrays of kMaxDimensions entries, so more dimensions would write past
  // them.
  if (dimensions.empty() || dimensions.size() > kMaxDimensions) {
    throw vor::exception(fmt::format("A batch of {} dimensions", dimensions.size()));
  }
  Layout layout;
  Keys keys;
  for (std::size_t d = 0; d < dimensions.size(); ++d) {
    if (dimensions[d].keys == nullptr) {
      layout.full[d] = dimensions[d].fixed;
    } else {
      // Varying keys are packed to the front, with their places noted: for fixed, varying, fixed,
      // varying, position starts 1, 3 and count is 2.
      layout.position[keys.count] = d;
      keys.items[keys.count++] = dimensions[d].keys;
    }
  }
  const std::size_t dims = keys.size();
  // Every record has the same keys.
  if (dims == 0) {
    if (n > 0) add(layout.full.data(), static_cast<double>(n));
    return;
  }
  // Slot ranges when they fit: no numbering pass.
  std::array<std::size_t, kMaxDimensions> sizes{};
  std::size_t count = 1;
  // Stops once the product passes the limit, which also keeps it from overflowing over many
  // dimensions. Sizes not reached stay 0, but then they are not used for counting.
  for (std::size_t d = 0; d < dims && count <= kMaxCells; ++d) {
    sizes[d] = keys[d]->span();
    count *= sizes[d];
  }
  // A few records go to the tree one by one, unless fixed keys make each visit dear and a few
  // cells hold them all.
  if (n < kFewest && (dims == dimensions.size() || count > kFewCells)) {
    for (std::int64_t i = 0; i < n; ++i) tallyRecord(add, keys, layout, i);
    return;
  }
  if (count <= kMaxCells) {
    std::array<const std::uint16_t*, kMaxDimensions> slots{};
    std::array<std::uint16_t, kMaxDimensions> lows{};
    for (std::size_t d = 0; d < dims; ++d) {
      slots[d] = keys[d]->slots();
      lows[d] = keys[d]->low();
    }
    // Indexes count from the batch's lowest slot, so the array covers only the range in use: with
    // a low of 1030, slot 1033 has index 3, and adding the low gives the slot back.
    countCells(
        add, keys, layout, n, sizes, count, cells,
        [&](std::size_t d, std::int64_t i) { return static_cast<std::size_t>(slots[d][i] - lows[d]); },
        [&](std::size_t d, std::size_t j) { return static_cast<std::uint16_t>(lows[d] + j); });
    return;
  }
  // Wide ranges may still hold few different slots. Three dimensions spanning 1000 slots each are
  // far beyond 65536 cells, but with 20 distinct slots each they need only 8000.
  count = 1;
  for (std::size_t d = 0; d < dims && count <= kMaxCells; ++d) {
    sizes[d] = keys[d]->distinctCount();
    count *= sizes[d];
  }
  // Even the slots that occur make too many combinations for an array, so the records are added
  // one at a time.
  if (count > kMaxCells) {
    for (std::int64_t i = 0; i < n; ++i) tallyRecord(add, keys, layout, i);
    return;
  }
  std::array<const std::uint16_t*, kMaxDimensions> ids{};
  // distinctCount() has numbered every dimension by now, so ids() just returns the finished
  // buffers.
  for (std::size_t d = 0; d < dims; ++d) ids[d] = keys[d]->ids();
  countCells(
      add, keys, layout, n, sizes, count, cells, [&](std::size_t d, std::int64_t i) { return static_cast<std::size_t>(ids[d][i]); },
      [&](std::size_t d, std::size_t j) { return keys[d]->slotOfId(static_cast<std::uint16_t>(j)); });
}

}  // namespace

void tallyBatch(TVorDistribution* tree, const std::vector<TBatchDimension>& dimensions, std::int64_t n,
                std::vector<std::uint32_t>& cells) {
  const auto add = [tree](const Key* keys, double count) { tree->addCounted(keys, count); };
  tallyInto(add, dimensions, n, cells);
}

// Appends to out without clearing it. Records that are added singly become cells of count 1, so
// one combination can appear several times, and a reader has to sum them.
void collectBatch(std::vector<TBatchCell>& out, const std::vector<TBatchDimension>& dimensions, std::int64_t n,
                  std::vector<std::uint32_t>& cells) {
  const std::size_t width = dimensions.size();
  const auto add = [&out, width](const Key* keys, double count) {
    TBatchCell cell;
    std::copy(keys, keys + width, cell.keys.begin());
    cell.count = count;
    out.push_back(cell);
  };
  tallyInto(add, dimensions, n, cells);
}

// For tables whose dimensions all vary. A null entry would be taken as a dimension with a default
// fixed key.
void tallyBatch(TVorDistribution* tree, const std::vector<TBatchKeys*>& keys, std::int64_t n,
                std::vector<std::uint32_t>& cells) {
  std::vector<TBatchDimension> dimensions;
  for (TBatchKeys* k : keys) dimensions.push_back({k, {}});
  tallyBatch(tree, dimensions, n, cells);
}

// Lays out value and state in turn for the varying dimensions, leaving unused places at zero. The
// state belongs in the key because equal values in different states are different keys; fixed
// dimensions are passed over.
TBatchOutsideKey outsideKeyOf(const std::vector<TBatchDimension>& dimensions, std::int64_t i) {
  TBatchOutsideKey key{};
  std::size_t k = 0;
  for (const TBatchDimension& dimension : dimensions) {
    if (dimension.keys == nullptr) continue;
    const TVorDistribution::IntegerKey one = dimension.keys->key(i);
    key[k++] = one.value;
    key[k++] = static_cast<std::int64_t>(one.state);
  }
  return key;
}

}  // namespace vor
