#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include <fmt/format.h>

#include "columnar/parquet/exception.h"
#include "parquet/column_chunk_reader.h"
#include "parquet/compression.h"
#include "parquet/page_checksum.h"
#include "parquet/rle.h"

namespace vor::pq {

namespace {

constexpr int64_t kMaxPageHeaderSize = 16 * 1024 * 1024;
constexpr int64_t kScratch = 1024;
// A pass over this many values of a page shared with other readers goes on from the last run start
// before its place; the page's run starts are noted about this far apart.
constexpr int64_t kFarSkip = 16384;
constexpr int64_t kRunPointEvery = 4096;

// The pages that the readers of one chunk hold, by where their bodies lie in the chunk: a page
// stays while a reader decodes it, so that those reading it at the same time check and
// decompress it once; a reader that comes to a page another one is loading waits for it.
struct SharedPages {
  struct Slot {
    std::mutex mutex;
    std::weak_ptr<const CheckedPage> page;
  };
  std::mutex mutex;
  std::map<int64_t, std::shared_ptr<Slot>> slots;
  // The room of the pages let go: the chunk's kept one, or the readers' own.
  std::shared_ptr<PageRoom> room;
};

// A page taking its room from the pages let go, and giving it back when it goes.
std::shared_ptr<CheckedPage> MakePage(const std::shared_ptr<PageRoom>& room) {
  auto page = std::make_unique<CheckedPage>();
  if (room) {
    const std::lock_guard lock(room->mutex);
    if (!room->spare.empty()) {
      page->bytes = std::move(room->spare.back());
      room->spare.pop_back();
    }
  }
  return std::shared_ptr<CheckedPage>(page.release(), [owner = std::weak_ptr<PageRoom>(room)](CheckedPage* p) {
    if (const auto room = owner.lock(); room && p->bytes.capacity() > 0) {
      const std::lock_guard lock(room->mutex);
      if (room->spare.size() < PageRoom::kSparePages) room->spare.push_back(std::move(p->bytes));
    }
    delete p;
  });
}

template <typename DType>
class TypedColumnReaderImpl final : public TypedColumnReader<DType> {
 public:
  using T = typename DType::c_type;
  static constexpr bool kIsBool = std::is_same_v<T, bool>;
  static constexpr bool kIsBytes = std::is_same_v<T, ByteArray>;

  TypedColumnReaderImpl(const ColumnDescriptor* descr, ColumnChunkSource chunk,
                        std::shared_ptr<SharedPages> shared = nullptr)
      : descr_(descr), chunk_(std::move(chunk)), max_def_(descr->max_definition_level()), shared_(std::move(shared)) {
    if (chunk_.decryptor) fresh_decryptor_ = std::make_shared<const ChunkDecryptor>(*chunk_.decryptor);
  }

  std::shared_ptr<TypedColumnReader<DType>> Share() override {
    if (!shared_) {
      shared_ = std::make_shared<SharedPages>();
      shared_->room = chunk_.pages ? chunk_.pages->room : std::make_shared<PageRoom>();
      // The page this reader stands in was checked when it was loaded: the others take it from here.
      if (page_left_ > 0 && !held_) held_ = Publish();
    }
    ColumnChunkSource chunk = chunk_;
    // The pages of an encrypted chunk open in order: each reader keeps its own count of them, from
    // the chunk's start.
    if (fresh_decryptor_) chunk.decryptor = std::make_shared<ChunkDecryptor>(*fresh_decryptor_);
    return std::make_shared<TypedColumnReaderImpl>(descr_, std::move(chunk), shared_);
  }

  const ColumnDescriptor* descr() const override { return descr_; }
  Type::type type() const override { return DType::type_num; }

  bool HasNext() override { return page_left_ > 0 || NextDataPage(nullptr); }

  int64_t ReadBatch(int64_t batch_size, int16_t* def_levels, int16_t* rep_levels, T* values,
                    int64_t* values_read) override {
    int64_t levels = 0;
    int64_t nvalues = 0;
    while (levels < batch_size) {
      if (page_left_ == 0) {
        // Byte arrays point into the page buffer: a call never reads past the page it started in.
        if (kIsBytes && levels > 0) break;
        if (!NextDataPage(nullptr)) break;
      }
      const int64_t n = std::min(batch_size - levels, page_left_);
      const int64_t nv = ReadLevels(n, def_levels != nullptr ? def_levels + levels : nullptr);
      if (rep_levels != nullptr) std::fill(rep_levels + levels, rep_levels + levels + n, int16_t{0});
      DecodeValues(values + nvalues, nv);
      nvalues += nv;
      levels += n;
      page_left_ -= n;
    }
    if (values_read != nullptr) *values_read = nvalues;
    return levels;
  }

  const T* Dictionary(int64_t* size) const override {
    *size = 0;
    if constexpr (kIsBool) {
      return nullptr;
    } else {
      if (!have_dict_) return nullptr;
      *size = static_cast<int64_t>(dict_.size());
      return dict_.data();
    }
  }

  int64_t ReadCodes(int64_t batch_size, const uint16_t* codes, int64_t codes_size, uint16_t* out) override {
    if constexpr (kIsBool || kIsBytes) {
      return 0;
    } else {
      if (max_def_ != 0) return 0;
      int64_t done = 0;
      while (done < batch_size) {
        if (page_left_ == 0 && !NextDataPage(nullptr)) break;
        if (mode_ != ValueMode::kDictionary || codes_size != static_cast<int64_t>(dict_.size())) break;
        const int64_t n = std::min(batch_size - done, page_left_);
        DecodeCodes(codes, out + done, n);
        done += n;
        page_left_ -= n;
      }
      return done;
    }
  }

  int64_t Skip(int64_t num_values) override { return SkipEntries(num_values, true); }

  int64_t SkipUnread(int64_t num_values) override { return SkipEntries(num_values, false); }

  int64_t PageLeft() const override { return page_left_; }

 private:
  enum class ValueMode { kPlain, kDictionary, kRle };

  // Skips up to num_values entries; whole pages covered are checked first only when check is set.
  int64_t SkipEntries(int64_t num_values, bool check) {
    int64_t left = num_values;
    while (left > 0) {
      if (page_left_ == 0 && !NextDataPage(&left, check)) break;
      if (left == 0) break;
      const int64_t n = std::min(left, page_left_);
      // Passed unread, the rest of a page is not gone through: the next page sets its decoders anew.
      if (!check && n == page_left_) {
        page_left_ = 0;
        left -= n;
        continue;
      }
      SkipValues(ReadLevels(n, nullptr));
      page_left_ -= n;
      left -= n;
    }
    return num_values - left;
  }

  [[noreturn]] void Fail(const std::string& what) const {
    throw ParquetException(fmt::format("{}: {}", chunk_.where, what));
  }

  // Loads pages until a data page with entries is ready. With skip given, whole pages that the skip
  // covers are passed over undecoded and deducted from it; unless check is set their bodies are
  // neither checksummed nor opened (nothing reads them here). Dictionary pages are always checked.
  bool NextDataPage(int64_t* skip, bool check = true) {
    while (true) {
      if (seen_ >= chunk_.num_values) return false;
      if (pos_ >= chunk_.size) {
        Fail(fmt::format("column chunk ends after {} of its {} values", seen_, chunk_.num_values));
      }
      format::PageHeader h;
      const int64_t window = std::min(chunk_.size - pos_, kMaxPageHeaderSize);
      if (chunk_.decryptor) {
        pos_ += chunk_.decryptor->ReadHeader(chunk_.data + pos_, window, h, chunk_.limits, chunk_.where);
      } else {
        pos_ += DeserializeThrift(chunk_.data + pos_, static_cast<uint32_t>(window), h, chunk_.limits,
                                  chunk_.where, "page header");
      }
      if (h.compressed_page_size < 0 || h.uncompressed_page_size < 0) Fail("negative page size");
      if (h.compressed_page_size > chunk_.size - pos_) Fail("page runs past the end of its column chunk");
      const uint8_t* body = chunk_.data + pos_;
      pos_ += h.compressed_page_size;
      const int64_t offset = pos_ - h.compressed_page_size;
      // A page passed unread is neither checked nor opened: nothing reads it here, and whichever
      // reader decodes it does both. The header was opened, which keeps the page ordinal.
      if (!check && skip != nullptr && PassUnread(h, *skip)) continue;
      // A data page of shared readers that is read, not skipped, is checked and opened as it is
      // loaded, once.
      const bool data = h.type == format::PageType::DATA_PAGE || h.type == format::PageType::DATA_PAGE_V2;
      // The chunk's first data page is loaded as the file reader keeps it for later readers.
      const bool first = data && chunk_.pages && seen_ == 0 && !Covers(h, skip);
      const bool sharedLoad = (shared_ && data && !Covers(h, skip)) || first;
      // Files written without checksums still read; a page that has one is never used unchecked.
      if (!sharedLoad) CheckPage(h, body);
      if (chunk_.decryptor && !sharedLoad) {
        // Every page is opened, skipped ones too (but for those passed unread), so that no altered
        // byte goes unnoticed. A dictionary keeps its own plaintext: values of later pages point into it.
        body = chunk_.decryptor->ReadBody(body, h, h.type == format::PageType::DICTIONARY_PAGE ? dict_plain_ : page_plain_,
                                          chunk_.where);
      }
      if (h.type == format::PageType::DICTIONARY_PAGE) {
        LoadDictionary(h, body);
        continue;
      }
      if (h.type != format::PageType::DATA_PAGE && h.type != format::PageType::DATA_PAGE_V2) continue;
      const bool v2 = h.type == format::PageType::DATA_PAGE_V2;
      if (v2 ? !h.__isset.data_page_header_v2 : !h.__isset.data_page_header) Fail("data page without its header");
      const int64_t num = v2 ? h.data_page_header_v2.num_values : h.data_page_header.num_values;
      if (num < 0 || num > chunk_.num_values - seen_) {
        Fail(fmt::format("page claims {} values where {} remain", num, chunk_.num_values - seen_));
      }
      seen_ += num;
      if (num == 0) continue;
      if (skip != nullptr && *skip >= num) {
        *skip -= num;
        continue;
      }
      if (sharedLoad) {
        held_ = Checked(h, body, offset, first);
        plain_ = !held_->in_place;
        if (plain_) body = held_->data();
      } else {
        held_.reset();
      }
      loaded_.offset = offset;
      if (v2) {
        LoadV2(h, body);
      } else {
        LoadV1(h, body);
      }
      plain_ = false;
      page_left_ = num;
      page_values_ = num;
      return true;
    }
  }

  // Where the bytes of the page just loaded lie: its levels when they come apart, its values.
  void Loaded(const uint8_t* levels, int64_t levels_size, const uint8_t* values, int64_t values_size) {
    loaded_.levels = levels;
    loaded_.levels_size = levels_size;
    loaded_.values = values;
    loaded_.values_size = values_size;
    const uint8_t* start = levels != nullptr ? levels : values;
    loaded_.in_place = start >= chunk_.data && start < chunk_.data + chunk_.size && values == start + levels_size;
  }

  // The page loaded before this reader shared its pages, as the others would check it.
  std::shared_ptr<const CheckedPage> Publish() {
    auto page = MakePage(shared_->room);
    page->in_place = loaded_.in_place;
    // A page decompressed whole (its levels, if any, within it) goes over to the others as it lies:
    // this reader reads on in it, and decompresses its next page into new room.
    if (!loaded_.in_place && loaded_.levels_size == 0) page->taken = decompressor_.Release(loaded_.values);
    if (!loaded_.in_place && !page->taken) {
      page->bytes.reserve(static_cast<size_t>(loaded_.levels_size + loaded_.values_size));
      if (loaded_.levels != nullptr) page->bytes.assign(loaded_.levels, loaded_.levels + loaded_.levels_size);
      page->bytes.insert(page->bytes.end(), loaded_.values, loaded_.values + loaded_.values_size);
    }
    auto& slot = shared_->slots[loaded_.offset];
    slot = std::make_shared<SharedPages::Slot>();
    slot->page = page;
    return page;
  }

  void CheckPage(const format::PageHeader& h, const uint8_t* body) const {
    if (h.__isset.crc && h.crc != PageChecksum(body, static_cast<size_t>(h.compressed_page_size))) {
      Fail("page checksum mismatch: the file is damaged");
    }
  }

  // Whether a skip passes over the whole of a data page, whose entries its header gives.
  static bool Covers(const format::PageHeader& h, const int64_t* skip) {
    if (skip == nullptr) return false;
    const bool v2 = h.type == format::PageType::DATA_PAGE_V2;
    if (v2 ? !h.__isset.data_page_header_v2 : !h.__isset.data_page_header) return false;
    const int64_t num = v2 ? h.data_page_header_v2.num_values : h.data_page_header.num_values;
    return num == 0 || *skip >= num;
  }

  // The data page at offset of the chunk as another reader sharing it checked it, or else
  // checked and decompressed here and offered to the others.
  // The chunk's first data page (first set) comes from what the file reader keeps, or is kept there.
  std::shared_ptr<const CheckedPage> Checked(const format::PageHeader& h, const uint8_t* body, int64_t offset,
                                             bool first) {
    std::shared_ptr<SharedPages::Slot> slot;
    if (shared_) {
      const std::lock_guard lock(shared_->mutex);
      auto& at = shared_->slots[offset];
      if (!at) at = std::make_shared<SharedPages::Slot>();
      slot = at;
    }
    std::unique_lock<std::mutex> held;
    if (slot) {
      held = std::unique_lock(slot->mutex);
      if (auto page = slot->page.lock()) return page;
    }
    std::unique_lock<std::mutex> kept;
    if (first) {
      // Held while the page is made, so that readers coming to it at the same time wait for it.
      kept = std::unique_lock(chunk_.pages->mutex);
      if (chunk_.pages->first && chunk_.pages->body == body) {
        if (slot) slot->page = chunk_.pages->first;
        return chunk_.pages->first;
      }
    }
    CheckPage(h, body);
    auto page = MakePage(shared_ ? shared_->room : chunk_.pages->room);
    // An encrypted page is opened into this reader's room, its plaintext size then in plain.
    format::PageHeader plain = h;
    if (chunk_.decryptor) body = chunk_.decryptor->ReadBody(body, plain, page_plain_, chunk_.where);
    const bool v2 = h.type == format::PageType::DATA_PAGE_V2;
    const bool compressed = chunk_.codec != Compression::UNCOMPRESSED && (!v2 || h.data_page_header_v2.is_compressed);
    page->in_place = !compressed && !chunk_.decryptor;
    if (!compressed && chunk_.decryptor) {
      page->bytes.assign(body, body + plain.compressed_page_size);
      if (plain.compressed_page_size != h.uncompressed_page_size) Fail("page size does not match its header");
    } else if (compressed) {
      // Levels of a V2 page are never compressed; they go first, as they lie.
      int64_t levels = 0;
      if (v2) {
        const auto& dh = h.data_page_header_v2;
        levels = dh.repetition_levels_byte_length + dh.definition_levels_byte_length;
        if (dh.repetition_levels_byte_length < 0 || dh.definition_levels_byte_length < 0 ||
            levels > plain.compressed_page_size || levels > h.uncompressed_page_size) {
          Fail("level sections do not fit in the page");
        }
      }
      const int64_t expected = h.uncompressed_page_size - levels;
      const uint8_t* values = decompressor_.Decompress(chunk_.codec, body + levels,
                                                       static_cast<size_t>(plain.compressed_page_size - levels),
                                                       static_cast<size_t>(expected), chunk_.where);
      page->bytes.reserve(static_cast<size_t>(h.uncompressed_page_size));
      page->bytes.assign(body, body + levels);
      page->bytes.insert(page->bytes.end(), values, values + expected);
    }
    if (slot) slot->page = page;
    if (first && !chunk_.pages->first) {
      chunk_.pages->first = page;
      chunk_.pages->body = chunk_.data + offset;
    }
    return page;
  }

  // Passes over a data page that the skip covers without checking its body: its header still has
  // to agree with the chunk. False for any other page, which is then read as usual.
  bool PassUnread(const format::PageHeader& h, int64_t& skip) {
    const bool v1 = h.type == format::PageType::DATA_PAGE && h.__isset.data_page_header;
    const bool v2 = h.type == format::PageType::DATA_PAGE_V2 && h.__isset.data_page_header_v2;
    if (!v1 && !v2) return false;
    const int64_t num = v2 ? h.data_page_header_v2.num_values : h.data_page_header.num_values;
    if (num <= 0 || num > skip || num > chunk_.num_values - seen_) return false;
    seen_ += num;
    skip -= num;
    return true;
  }

  // The bytes of a page body after decompression; uncompressed bodies are used where they lie.
  std::pair<const uint8_t*, int64_t> Body(const uint8_t* data, int64_t n, int64_t expected, bool compressed) {
    // A page checked by a shared reader holds its bytes decompressed already.
    if (plain_) return {data, expected};
    if (!compressed || chunk_.codec == Compression::UNCOMPRESSED) {
      if (n != expected) Fail("page size does not match its header");
      return {data, n};
    }
    return {decompressor_.Decompress(chunk_.codec, data, static_cast<size_t>(n), static_cast<size_t>(expected),
                                     chunk_.where),
            expected};
  }

  void LoadDictionary(const format::PageHeader& h, const uint8_t* body) {
    if (have_dict_) Fail("more than one dictionary page");
    if (!h.__isset.dictionary_page_header) Fail("dictionary page without its header");
    if constexpr (kIsBool) {
      Fail("dictionary page in a BOOLEAN column");
    } else {
      const auto& dh = h.dictionary_page_header;
      if (dh.encoding != format::Encoding::PLAIN && dh.encoding != format::Encoding::PLAIN_DICTIONARY) {
        Fail(fmt::format("unsupported dictionary encoding {}", EncodingToString(dh.encoding)));
      }
      auto [decoded, n] = Body(body, h.compressed_page_size, h.uncompressed_page_size, true);
      // The dictionary outlives the pages that follow it: keep its own copy when it was decompressed.
      const uint8_t* p = decoded;
      if (decoded != body) {
        dict_buf_.assign(decoded, decoded + n);
        p = dict_buf_.data();
      }
      const int64_t count = dh.num_values;
      if (count < 0) Fail("negative dictionary size");
      if constexpr (kIsBytes) {
        if (count > n / 4) Fail(fmt::format("dictionary of {} entries in {} bytes", count, n));
        dict_.resize(static_cast<size_t>(count));
        const uint8_t* q = p;
        const uint8_t* end = p + n;
        for (int64_t i = 0; i < count; ++i) {
          uint32_t len = 0;
          if (end - q < 4) Fail("dictionary page ends early");
          std::memcpy(&len, q, 4);
          q += 4;
          if (static_cast<uint64_t>(end - q) < len) Fail("dictionary page ends early");
          dict_[static_cast<size_t>(i)] = ByteArray(len, q);
          q += len;
        }
      } else {
        if (count > n / static_cast<int64_t>(sizeof(T))) Fail(fmt::format("dictionary of {} entries in {} bytes", count, n));
        dict_.resize(static_cast<size_t>(count));
        if (count > 0) std::memcpy(dict_.data(), p, static_cast<size_t>(count) * sizeof(T));
      }
      have_dict_ = true;
    }
  }

  void LoadV1(const format::PageHeader& h, const uint8_t* body) {
    // Headers are outside the page checksum: even the level encodings a flat column never uses
    // must be ones the format has, so that an altered header is noticed.
    for (const int enc : {h.data_page_header.repetition_level_encoding, h.data_page_header.definition_level_encoding}) {
      if (enc != format::Encoding::RLE && enc != format::Encoding::BIT_PACKED) {
        Fail(fmt::format("invalid level encoding {}", EncodingToString(enc)));
      }
    }
    auto [p, n] = Body(body, h.compressed_page_size, h.uncompressed_page_size, true);
    Loaded(nullptr, 0, p, n);
    const uint8_t* end = p + n;
    if (max_def_ > 0) {
      const int enc = h.data_page_header.definition_level_encoding;
      if (enc != format::Encoding::RLE) {
        Fail(fmt::format("unsupported definition level encoding {}", EncodingToString(enc)));
      }
      uint32_t len = 0;
      if (n < 4) Fail("page ends inside its definition levels");
      std::memcpy(&len, p, 4);
      if (len > static_cast<uint64_t>(n - 4)) Fail("definition levels run past the end of the page");
      def_decoder_ = RleDecoder(p + 4, len, 1);
      p += 4 + len;
    }
    SetupValues(h.data_page_header.encoding, p, end);
  }

  void LoadV2(const format::PageHeader& h, const uint8_t* body) {
    const auto& dh = h.data_page_header_v2;
    const int64_t rep_len = dh.repetition_levels_byte_length;
    const int64_t def_len = dh.definition_levels_byte_length;
    if (rep_len < 0 || def_len < 0 || rep_len + def_len > h.compressed_page_size ||
        rep_len + def_len > h.uncompressed_page_size) {
      Fail("level sections do not fit in the page");
    }
    if (dh.num_nulls < 0 || dh.num_nulls > dh.num_values) Fail("bad null count in page header");
    if (max_def_ > 0) def_decoder_ = RleDecoder(body + rep_len, def_len, 1);
    const int64_t levels = rep_len + def_len;
    // Levels are never compressed; the values only when the header says so.
    auto [p, n] = Body(body + levels, h.compressed_page_size - levels, h.uncompressed_page_size - levels,
                       dh.is_compressed);
    Loaded(body, levels, p, n);
    SetupValues(dh.encoding, p, p + n);
  }

  void SetupValues(int encoding, const uint8_t* p, const uint8_t* end) {
    values_ = p;
    values_end_ = end;
    bit_ = 0;
    switch (encoding) {
      case format::Encoding::PLAIN:
        mode_ = ValueMode::kPlain;
        return;
      case format::Encoding::PLAIN_DICTIONARY:
      case format::Encoding::RLE_DICTIONARY: {
        if (!have_dict_) Fail("dictionary-encoded page without a dictionary page");
        if (p >= end) Fail("dictionary-encoded page without a bit width");
        const int bw = *p;
        if (bw > 32) Fail(fmt::format("dictionary index bit width {} out of range", bw));
        index_decoder_ = RleDecoder(p + 1, end - p - 1, bw);
        index_data_ = p + 1;
        index_size_ = end - p - 1;
        index_width_ = bw;
        mode_ = ValueMode::kDictionary;
        return;
      }
      case format::Encoding::RLE:
        if (kIsBool) {
          uint32_t len = 0;
          if (end - p < 4) Fail("boolean run lengths missing");
          std::memcpy(&len, p, 4);
          if (len > static_cast<uint64_t>(end - p - 4)) Fail("boolean runs past the end of the page");
          bool_decoder_ = RleDecoder(p + 4, len, 1);
          mode_ = ValueMode::kRle;
          return;
        }
        [[fallthrough]];
      default:
        Fail(fmt::format("unsupported encoding {}", EncodingToString(encoding)));
    }
  }

  // Reads n definition levels (into out when given) and returns how many values they announce.
  int64_t ReadLevels(int64_t n, int16_t* out) {
    if (max_def_ == 0) {
      if (out != nullptr) std::fill(out, out + n, int16_t{0});
      return n;
    }
    int64_t values = 0;
    for (int64_t done = 0; done < n;) {
      const int64_t k = std::min(n - done, kScratch);
      int16_t* dst = out != nullptr ? out + done : scratch_levels_;
      if (def_decoder_.GetBatch(dst, k) != k) Fail("definition levels end early");
      for (int64_t i = 0; i < k; ++i) {
        if (dst[i] > max_def_) Fail(fmt::format("definition level {} out of range", dst[i]));
        values += dst[i] == max_def_;
      }
      done += k;
    }
    return values;
  }

  void DecodeValues(T* out, int64_t n) {
    if (n == 0) return;
    switch (mode_) {
      case ValueMode::kPlain:
        if constexpr (kIsBool) {
          if (static_cast<uint64_t>(n) > static_cast<uint64_t>(values_end_ - values_) * 8 - bit_) {
            Fail("values end early");
          }
          for (int64_t i = 0; i < n; ++i, ++bit_) out[i] = (values_[bit_ >> 3] >> (bit_ & 7)) & 1;
        } else if constexpr (kIsBytes) {
          for (int64_t i = 0; i < n; ++i) {
            uint32_t len = 0;
            if (values_end_ - values_ < 4) Fail("values end early");
            std::memcpy(&len, values_, 4);
            values_ += 4;
            if (static_cast<uint64_t>(values_end_ - values_) < len) Fail("values end early");
            out[i] = ByteArray(len, values_);
            values_ += len;
          }
        } else {
          const auto bytes = static_cast<uint64_t>(n) * sizeof(T);
          if (bytes > static_cast<uint64_t>(values_end_ - values_)) Fail("values end early");
          std::memcpy(out, values_, bytes);
          values_ += bytes;
        }
        return;
      case ValueMode::kDictionary:
        if constexpr (!kIsBool) {
          const T* dict = dict_.data();
          const auto size = static_cast<uint32_t>(dict_.size());
          for (int64_t done = 0; done < n;) {
            const int64_t k = std::min(n - done, kScratch);
            const uint32_t* indices = NextIndices(k, size);
            T* const dst = out + done;
            for (int64_t i = 0; i < k; ++i) dst[i] = dict[indices[i]];
            done += k;
          }
        }
        return;
      case ValueMode::kRle:
        if constexpr (kIsBool) {
          for (int64_t done = 0; done < n;) {
            const int64_t k = std::min(n - done, kScratch);
            if (bool_decoder_.GetBatch(scratch_indices_, k) != k) Fail("boolean values end early");
            for (int64_t i = 0; i < k; ++i) out[done + i] = scratch_indices_[i] != 0;
            done += k;
          }
        }
        return;
    }
  }

  // The next k dictionary indices of the page, each checked against the dictionary's size for the
  // whole batch first, so that the look-ups after it run without a branch.
  const uint32_t* NextIndices(int64_t k, uint32_t size) {
    if (index_decoder_.GetBatch(scratch_indices_, k) != k) Fail("dictionary indices end early");
    const uint32_t* indices = scratch_indices_;
    uint32_t outside = 0;
    for (int64_t i = 0; i < k; ++i) outside |= static_cast<uint32_t>(indices[i] >= size);
    if (outside != 0) {
      const uint32_t index = *std::find_if(indices, indices + k, [size](uint32_t x) { return x >= size; });
      Fail(fmt::format("dictionary index {} out of range ({} entries)", index, size));
    }
    return indices;
  }

  // The codes of n dictionary indices of the page.
  void DecodeCodes(const uint16_t* codes, uint16_t* out, int64_t n) {
    const auto size = static_cast<uint32_t>(dict_.size());
    for (int64_t done = 0; done < n;) {
      const int64_t k = std::min(n - done, kScratch);
      const uint32_t* indices = NextIndices(k, size);
      uint16_t* const dst = out + done;
      for (int64_t i = 0; i < k; ++i) dst[i] = codes[indices[i]];
      done += k;
    }
  }

  void SkipValues(int64_t n) {
    if (n == 0) return;
    switch (mode_) {
      case ValueMode::kPlain:
        if constexpr (kIsBool) {
          if (static_cast<uint64_t>(n) > static_cast<uint64_t>(values_end_ - values_) * 8 - bit_) {
            Fail("values end early");
          }
          bit_ += static_cast<uint64_t>(n);
        } else if constexpr (kIsBytes) {
          for (int64_t i = 0; i < n; ++i) {
            uint32_t len = 0;
            if (values_end_ - values_ < 4) Fail("values end early");
            std::memcpy(&len, values_, 4);
            values_ += 4;
            if (static_cast<uint64_t>(values_end_ - values_) < len) Fail("values end early");
            values_ += len;
          }
        } else {
          const auto bytes = static_cast<uint64_t>(n) * sizeof(T);
          if (bytes > static_cast<uint64_t>(values_end_ - values_)) Fail("values end early");
          values_ += bytes;
        }
        return;
      case ValueMode::kDictionary:
        if (n >= kFarSkip && max_def_ == 0 && held_) SkipFar(n);
        if (index_decoder_.Skip(n) != n) Fail("dictionary indices end early");
        return;
      case ValueMode::kRle:
        if (bool_decoder_.Skip(n) != n) Fail("boolean values end early");
        return;
    }
  }

  // Before a pass over n values of the page, which it shares with other readers: goes to the last
  // run start of the page before the place the pass ends at, when that lies ahead, and leaves in n
  // what is left to pass from there. Every entry of the page is a value (no levels).
  void SkipFar(int64_t& n) {
    const CheckedPage::RunPoints& points = RunPointsOf(*held_);
    const int64_t at = page_values_ - page_left_;
    const int64_t target = at + n;
    const auto after = std::upper_bound(points.values.begin(), points.values.end(), target);
    if (after == points.values.begin()) return;
    const auto k = static_cast<size_t>(after - points.values.begin() - 1);
    if (points.values[k] <= at) return;
    const uint32_t offset = points.offsets[k];
    index_decoder_ = RleDecoder(index_data_ + offset, index_size_ - offset, index_width_);
    n = target - points.values[k];
  }

  // The run starts of the page whose dictionary indices this reader decodes, found on first need.
  const CheckedPage::RunPoints& RunPointsOf(const CheckedPage& page) const {
    const std::lock_guard lock(page.points_mutex);
    if (!page.points) {
      auto points = std::make_shared<CheckedPage::RunPoints>();
      RleDecoder::RunStarts(index_data_, index_size_, index_width_, kRunPointEvery, points->values, points->offsets);
      page.points = std::move(points);
    }
    return *page.points;
  }

  const ColumnDescriptor* descr_;
  ColumnChunkSource chunk_;
  const int16_t max_def_;
  int64_t pos_ = 0;
  int64_t seen_ = 0;       // entries of the pages met so far
  int64_t page_left_ = 0;  // entries not yet read in the current page
  ValueMode mode_ = ValueMode::kPlain;
  const uint8_t* values_ = nullptr;
  const uint8_t* values_end_ = nullptr;
  uint64_t bit_ = 0;
  RleDecoder def_decoder_;
  RleDecoder index_decoder_;
  // The dictionary indices of the page: where they lie and their width; the page's entries.
  const uint8_t* index_data_ = nullptr;
  int64_t index_size_ = 0;
  int index_width_ = 0;
  int64_t page_values_ = 0;
  RleDecoder bool_decoder_;
  Decompressor decompressor_;
  std::vector<uint8_t> dict_buf_;
  std::vector<uint8_t> page_plain_;  // decrypted page bodies
  std::vector<uint8_t> dict_plain_;
  std::vector<T> dict_;
  bool have_dict_ = false;
  // The readers this one shares its pages with, the page it decodes and whether that page's bytes
  // are already decompressed.
  std::shared_ptr<SharedPages> shared_;
  std::shared_ptr<const ChunkDecryptor> fresh_decryptor_;
  std::shared_ptr<const CheckedPage> held_;
  bool plain_ = false;
  // The page loaded last.
  struct {
    int64_t offset = -1;
    const uint8_t* levels = nullptr;
    int64_t levels_size = 0;
    const uint8_t* values = nullptr;
    int64_t values_size = 0;
    bool in_place = false;
  } loaded_;
  int16_t scratch_levels_[kScratch];
  uint32_t scratch_indices_[kScratch];
};

}  // namespace

std::shared_ptr<ColumnReader> MakeColumnReader(const ColumnDescriptor* descr, ColumnChunkSource chunk) {
  switch (descr->physical_type()) {
    case Type::BOOLEAN: return std::make_shared<TypedColumnReaderImpl<BooleanType>>(descr, std::move(chunk));
    case Type::INT32: return std::make_shared<TypedColumnReaderImpl<Int32Type>>(descr, std::move(chunk));
    case Type::INT64: return std::make_shared<TypedColumnReaderImpl<Int64Type>>(descr, std::move(chunk));
    case Type::DOUBLE: return std::make_shared<TypedColumnReaderImpl<DoubleType>>(descr, std::move(chunk));
    case Type::BYTE_ARRAY: return std::make_shared<TypedColumnReaderImpl<ByteArrayType>>(descr, std::move(chunk));
    default:
      throw ParquetException(fmt::format("{}: physical type {} is not supported", chunk.where,
                                         TypeToString(descr->physical_type())));
  }
}

}  // namespace vor::pq
