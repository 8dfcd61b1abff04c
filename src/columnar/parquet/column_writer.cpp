#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <limits>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "columnar/parquet/exception.h"
#include "parquet/column_chunk_writer.h"
#include "parquet/compression.h"
#include "parquet/page_checksum.h"
#include "parquet/rle.h"
#include "parquet/thrift_io.h"

namespace vor::pq {

namespace {

template <typename T>
void AppendRaw(std::vector<uint8_t>& out, const T& v) {
  const size_t n = out.size();
  out.resize(n + sizeof(T));
  std::memcpy(out.data() + n, &v, sizeof(T));
}

uint64_t HashBytes(const uint8_t* p, uint32_t n) {
  uint64_t h = 1469598103934665603ull;
  for (uint32_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

uint64_t MixBits(uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdull;
  x ^= x >> 33;
  return x;
}

// The distinct values of a chunk, in first-appearance order, with their PLAIN bytes ready for the
// dictionary page. Doubles are keyed by their bits, so -0.0 and +0.0 (and NaN payloads) stay apart.
template <typename DType>
class Dictionary {
 public:
  using T = typename DType::c_type;

  uint32_t GetOrInsert(const T& v, bool& inserted) {
    if (slots_.empty() || (size_ + 1) * 2 > slots_.size()) Grow();
    const size_t mask = slots_.size() - 1;
    for (size_t i = Hash(v) & mask;; i = (i + 1) & mask) {
      const int32_t s = slots_[i];
      if (s < 0) {
        slots_[i] = static_cast<int32_t>(size_);
        Append(v);
        inserted = true;
        return static_cast<uint32_t>(size_++);
      }
      if (Equal(static_cast<size_t>(s), v)) {
        inserted = false;
        return static_cast<uint32_t>(s);
      }
    }
  }

  size_t size() const { return size_; }
  const std::vector<uint8_t>& plain() const { return plain_; }

 private:
  uint64_t Hash(const T& v) const {
    if constexpr (std::is_same_v<T, ByteArray>) {
      return HashBytes(v.ptr, v.len);
    } else {
      uint64_t bits = 0;
      std::memcpy(&bits, &v, sizeof(T));
      return MixBits(bits);
    }
  }

  bool Equal(size_t index, const T& v) const {
    if constexpr (std::is_same_v<T, ByteArray>) {
      const uint32_t off = offsets_[index];
      uint32_t len = 0;
      std::memcpy(&len, plain_.data() + off, 4);
      return len == v.len && (len == 0 || std::memcmp(plain_.data() + off + 4, v.ptr, len) == 0);
    } else {
      return std::memcmp(plain_.data() + index * sizeof(T), &v, sizeof(T)) == 0;
    }
  }

  void Append(const T& v) {
    if constexpr (std::is_same_v<T, ByteArray>) {
      offsets_.push_back(static_cast<uint32_t>(plain_.size()));
      AppendRaw(plain_, v.len);
      plain_.insert(plain_.end(), v.ptr, v.ptr + v.len);
    } else {
      AppendRaw(plain_, v);
    }
  }

  T Entry(size_t index) const {
    if constexpr (std::is_same_v<T, ByteArray>) {
      const uint32_t off = offsets_[index];
      uint32_t len = 0;
      std::memcpy(&len, plain_.data() + off, 4);
      return ByteArray(len, plain_.data() + off + 4);
    } else {
      T v;
      std::memcpy(&v, plain_.data() + index * sizeof(T), sizeof(T));
      return v;
    }
  }

  void Grow() {
    std::vector<int32_t> slots(std::max<size_t>(1024, slots_.size() * 2), -1);
    const size_t mask = slots.size() - 1;
    for (size_t k = 0; k < size_; ++k) {
      size_t i = Hash(Entry(k)) & mask;
      while (slots[i] >= 0) i = (i + 1) & mask;
      slots[i] = static_cast<int32_t>(k);
    }
    slots_.swap(slots);
  }

  std::vector<int32_t> slots_;
  std::vector<uint8_t> plain_;
  std::vector<uint32_t> offsets_;
  size_t size_ = 0;
};

// Chunk statistics under the type order: signed integers, doubles without NaN, strings as unsigned
// bytes, false < true.
template <typename DType>
class StatsCollector {
 public:
  using T = typename DType::c_type;

  void Update(const T& v) {
    if constexpr (std::is_same_v<T, double>) {
      if (std::isnan(v)) {
        ++nan_count_;
        return;
      }
    }
    if (!has_) {
      Set(min_, v);
      Set(max_, v);
      has_ = true;
      return;
    }
    if (Less(v, Get(min_))) Set(min_, v);
    if (Less(Get(max_), v)) Set(max_, v);
  }

  void Fill(format::Statistics& s, int64_t null_count, int64_t max_size) const {
    s.__set_null_count(null_count);
    if constexpr (std::is_same_v<T, double>) s.__set_nan_count(nan_count_);
    if (!has_) return;
    std::string lo = Encode(min_);
    std::string hi = Encode(max_);
    if constexpr (std::is_same_v<T, double>) {
      // A zero bound of either sign widens to cover both zeros.
      if (min_ == 0.0) lo = Encode(-0.0);
      if (max_ == 0.0) hi = Encode(0.0);
    }
    if (static_cast<int64_t>(lo.size()) > max_size || static_cast<int64_t>(hi.size()) > max_size) return;
    s.__set_min_value(lo);
    s.__set_max_value(hi);
    if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> || std::is_same_v<T, double>) {
      // The deprecated fields use signed order, which is the type order here.
      s.__set_min(lo);
      s.__set_max(hi);
    }
  }

 private:
  using Stored = std::conditional_t<std::is_same_v<T, ByteArray>, std::string, T>;

  static void Set(Stored& dst, const T& v) {
    if constexpr (std::is_same_v<T, ByteArray>) {
      dst.assign(reinterpret_cast<const char*>(v.ptr), v.len);
    } else {
      dst = v;
    }
  }
  static T Get(const Stored& s) {
    if constexpr (std::is_same_v<T, ByteArray>) {
      return ByteArray(std::string_view(s));
    } else {
      return s;
    }
  }
  static bool Less(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, ByteArray>) {
      const int c = std::memcmp(a.ptr, b.ptr, std::min(a.len, b.len));
      return c < 0 || (c == 0 && a.len < b.len);
    } else {
      return a < b;
    }
  }
  static std::string Encode(const Stored& v) {
    if constexpr (std::is_same_v<T, ByteArray>) {
      return v;
    } else if constexpr (std::is_same_v<T, bool>) {
      return std::string(1, v ? '\1' : '\0');
    } else {
      return std::string(reinterpret_cast<const char*>(&v), sizeof(T));
    }
  }

  Stored min_{};
  Stored max_{};
  bool has_ = false;
  int64_t nan_count_ = 0;
};

struct PendingPage {
  format::PageHeader header;
  std::vector<uint8_t> data;
};

// What one data page is encoded from, taken whole from the writer when the page is cut.
struct PageValues {
  std::vector<uint8_t> defs;
  std::vector<uint32_t> indices;
  std::vector<uint8_t> plain;
  std::vector<uint8_t> bools;
  int64_t levels = 0;
  bool dict_page = false;
  int bit_width = 1;
};

template <typename DType>
class ColumnChunkWriterImpl final : public TypedColumnWriter<DType>, public ColumnChunkWriter {
 public:
  using T = typename DType::c_type;
  static constexpr bool kIsBool = std::is_same_v<T, bool>;

  ColumnChunkWriterImpl(const ColumnDescriptor* descr, const WriterProperties& props, std::string file,
                        std::unique_ptr<ChunkEncryption> encryption)
      : descr_(descr), props_(props), file_(std::move(file)), encryption_(std::move(encryption)),
        dict_mode_(props.dictionary_enabled() && !kIsBool),
        batch_(std::max<int64_t>(1, props.write_batch_size())) {
    if (Gathering()) {
      this->room_ = kGathered;
      this->appended_.reserve(kGathered);
    }
  }

  // ColumnWriter
  const ColumnDescriptor* descr() const override { return descr_; }
  int64_t rows_written() const override { return accepted_ + static_cast<int64_t>(this->appended_.size()); }
  Type::type type() const override { return DType::type_num; }

  // ColumnChunkWriter
  ColumnWriter* writer() override { return this; }
  int64_t levels_written() const override { return rows_written(); }

  // With workers, single values (as database creation writes them, through Append) are gathered
  // and written on a worker a batch at a time, in their order and one by one as they came, so that
  // pages and statistics are those of one thread. Other calls first wait for what is gathered.
  void WriteBatch(int64_t num_values, const int16_t* def_levels, const int16_t* rep_levels,
                  const T* values) override {
    if (num_values == 1 && def_levels == nullptr && rep_levels == nullptr && values != nullptr &&
        this->room_ > 0) {
      this->Append(*values);
      return;
    }
    Drain();
    try {
      Write(num_values, def_levels, rep_levels, values);
    } catch (...) {
      accepted_ = levels_;
      throw;
    }
    accepted_ = levels_;
  }

 private:
  void Write(int64_t num_values, const int16_t* def_levels, const int16_t* rep_levels, const T* values) {
    if (num_values < 0) Fail("negative value count");
    const bool optional = descr_->max_definition_level() > 0;
    if (optional && def_levels == nullptr && num_values > 0) Fail("definition levels are required");
    int64_t next_value = 0;
    for (int64_t start = 0; start < num_values; start += batch_) {
      const int64_t end = std::min(num_values, start + batch_);
      for (int64_t i = start; i < end; ++i) {
        if (rep_levels != nullptr && rep_levels[i] != 0) Fail("repetition levels must be 0");
        if (optional) {
          const int16_t d = def_levels[i];
          if (d != 0 && d != 1) Fail(fmt::format("invalid definition level {}", d));
          defs_.push_back(static_cast<uint8_t>(d));
          if (d == 0) {
            ++nulls_;
            continue;
          }
        }
        if (values == nullptr) Fail("values are required");
        Put(values[next_value++]);
      }
      page_levels_ += end - start;
      levels_ += end - start;
      if (dict_mode_ && static_cast<int64_t>(dict_.plain().size()) >= props_.dictionary_pagesize_limit()) {
        FlushPage();
        dict_mode_ = false;
      }
      if (EstimatedPageSize() >= props_.data_pagesize()) FlushPage();
    }
  }

  // Values gathered for a worker; texts are copied, as their callers' buffers do not stay.
  using Appended = typename TypedColumnWriter<DType>::Appended;
  struct Gathered {
    std::vector<Appended> values;
    std::vector<uint8_t> bytes;
  };
  // Each batch handed over may wake a sleeping worker, a system call on the thread that appends:
  // batches of this size keep that to a few thousand calls for 10 M records of a few columns.
  static constexpr size_t kGathered = 32768;
  // The batches of a column that may wait to be written: a few pages' worth of its values.
  static constexpr size_t kQueued = 4;

  bool Gathering() const {
    const auto& workers = props_.workers();
    return workers && workers->size() > 1;
  }

  void TakeAppended() override { HandOver(); }

  // The gathered values go to a worker, queued behind the batches handed over before and written
  // after them, one batch at a time: a batch that cuts a page encodes and compresses it, and the
  // thread appending goes on meanwhile. It waits only while kQueued batches wait to be written,
  // which bounds what is held. A batch's failure is raised here and by every later hand-over or
  // drain; the batches queued behind it are not written.
  void HandOver() {
    if (this->appended_.empty()) return;
    const int64_t count = static_cast<int64_t>(this->appended_.size());
    std::shared_ptr<Gathered> batch;
    {
      std::unique_lock lock(replay_.mutex);
      replay_.changed.wait(lock, [this] { return replay_.queue.size() < kQueued || replay_.failure; });
      if (replay_.failure) std::rethrow_exception(replay_.failure);
      if (!replay_.spare.empty()) {
        batch = std::move(replay_.spare.back());
        replay_.spare.pop_back();
      }
    }
    if (!batch) batch = std::make_shared<Gathered>();
    // The buffers of a batch written before are filled again.
    batch->values.swap(this->appended_);
    batch->bytes.swap(this->appended_bytes_);
    this->appended_.clear();
    this->appended_used_ = 0;
    this->appended_.reserve(kGathered);
    accepted_ += count;
    bool start = false;
    {
      const std::lock_guard lock(replay_.mutex);
      replay_.queue.push_back(std::move(batch));
      start = !replay_.running;
      replay_.running = true;
    }
    if (start) props_.workers()->post([this] { Replay(); });
  }

  // Writes the queued batches in their order, on a worker, until none is left.
  void Replay() {
    std::unique_lock lock(replay_.mutex);
    while (!replay_.queue.empty()) {
      std::shared_ptr<Gathered> batch = replay_.queue.front();
      const bool failed = replay_.failure != nullptr;
      lock.unlock();
      if (!failed) {
        try {
          WriteGathered(*batch);
        } catch (...) {
          lock.lock();
          replay_.failure = std::current_exception();
          lock.unlock();
        }
      }
      lock.lock();
      replay_.queue.pop_front();
      replay_.spare.push_back(std::move(batch));
      replay_.changed.notify_all();
    }
    replay_.running = false;
    replay_.changed.notify_all();
  }

  void WriteGathered(const Gathered& batch) {
    const uint8_t* bytes = batch.bytes.data();
    for (const Appended& v : batch.values) {
      if constexpr (std::is_same_v<T, ByteArray>) {
        const ByteArray value(v, bytes);
        bytes += v;
        Write(1, nullptr, nullptr, &value);
      } else {
        const T value = static_cast<T>(v);
        Write(1, nullptr, nullptr, &value);
      }
    }
  }

  // Every batch handed over is written when this returns.
  void Drain() {
    HandOver();
    std::unique_lock lock(replay_.mutex);
    replay_.changed.wait(lock, [this] { return !replay_.running; });
    if (replay_.failure) std::rethrow_exception(replay_.failure);
  }

 public:
  ~ColumnChunkWriterImpl() override {
    // The workers write into this writer and encode from its settings: none may outlive it.
    {
      std::unique_lock lock(replay_.mutex);
      replay_.changed.wait(lock, [this] { return !replay_.running; });
    }
    for (const auto& encoding : encodings_) encoding->wait();
    if (dict_body_.valid()) dict_body_.wait();
  }

  void Seal() override {
    if (sealed_) return;
    Drain();
    sealed_ = true;
    this->room_ = 0;
    FlushPage();
    if (pages_.empty() && encodings_.empty()) {
      // An empty chunk still has one (empty) data page for data_page_offset to point at.
      dict_mode_ = false;
      FlushPage(/*allow_empty=*/true);
    }
    if (dict_pages_ > 0) {
      dict_body_ = Run([this] {
        std::vector<uint8_t> body;
        Compress(dict_.plain().data(), dict_.plain().size(), body);
        return body;
      });
    }
  }

  void WriteChunk(OutputStream& sink, format::ColumnChunk& chunk) override {
    Seal();
    while (!encodings_.empty()) TakeEncoded();
    format::ColumnMetaData md;
    md.__set_type(static_cast<format::Type::type>(DType::type_num));
    md.__set_path_in_schema({descr_->name()});
    md.__set_codec(static_cast<format::CompressionCodec::type>(props_.compression()));
    md.__set_num_values(levels_);

    int64_t total_compressed = 0;
    int64_t total_uncompressed = 0;
    const int64_t start = sink.Tell();
    if (dict_pages_ > 0) {
      format::PageHeader h;
      const std::vector<uint8_t> body = dict_body_.get();
      const auto& plain = dict_.plain();
      h.__set_type(format::PageType::DICTIONARY_PAGE);
      h.__set_uncompressed_page_size(CheckedSize(plain.size()));
      h.__set_compressed_page_size(CheckedSize(body.size()));
      format::DictionaryPageHeader dh;
      dh.__set_num_values(static_cast<int32_t>(dict_.size()));
      dh.__set_encoding(format::Encoding::PLAIN);
      h.__set_dictionary_page_header(dh);
      const WrittenPage written = WritePage(sink, h, body.data(), body.size(), encryption_.get());
      total_compressed += written.header_size + written.body_size;
      total_uncompressed += written.header_size + static_cast<int64_t>(plain.size());
      md.__set_dictionary_page_offset(start);
    }
    md.__set_data_page_offset(sink.Tell());
    for (auto& page : pages_) {
      const WrittenPage written = WritePage(sink, page.header, page.data.data(), page.data.size(), encryption_.get());
      total_compressed += written.header_size + written.body_size;
      total_uncompressed += written.header_size + page.header.uncompressed_page_size;
    }
    md.__set_total_compressed_size(total_compressed);
    md.__set_total_uncompressed_size(total_uncompressed);

    std::vector<int32_t> encodings;
    if (dict_pages_ > 0 || plain_pages_ > 0) encodings.push_back(format::Encoding::PLAIN);
    encodings.push_back(format::Encoding::RLE);
    if (dict_pages_ > 0) encodings.push_back(format::Encoding::RLE_DICTIONARY);
    md.__set_encodings(encodings);

    std::vector<format::PageEncodingStats> enc_stats;
    auto add_stat = [&](format::PageType::type t, format::Encoding::type e, int32_t n) {
      if (n == 0) return;
      format::PageEncodingStats s;
      s.__set_page_type(t);
      s.__set_encoding(e);
      s.__set_count(n);
      enc_stats.push_back(s);
    };
    add_stat(format::PageType::DICTIONARY_PAGE, format::Encoding::PLAIN, dict_pages_ > 0 ? 1 : 0);
    add_stat(format::PageType::DATA_PAGE, format::Encoding::RLE_DICTIONARY, dict_pages_);
    add_stat(format::PageType::DATA_PAGE, format::Encoding::PLAIN, plain_pages_);
    md.__set_encoding_stats(enc_stats);

    if (props_.statistics_enabled()) {
      format::Statistics s;
      stats_.Fill(s, nulls_, props_.max_statistics_size());
      md.__set_statistics(s);
    }
    chunk.__set_file_offset(0);
    chunk.__set_meta_data(md);
    if (encryption_) chunk.__set_crypto_metadata(FooterKeyCryptoMetaData());
    pages_.clear();
    pages_.shrink_to_fit();
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw ParquetException(fmt::format("{}: column '{}': {}", file_, descr_->name(), what));
  }

  int32_t CheckedSize(size_t n) const {
    if (n > static_cast<size_t>(std::numeric_limits<int32_t>::max())) Fail("page larger than 2 GiB");
    return static_cast<int32_t>(n);
  }

  void Put(const T& v) {
    if (dict_mode_) {
      bool inserted = false;
      const uint32_t index = dict_.GetOrInsert(v, inserted);
      // Repeated values cannot move the bounds: only new entries are looked at.
      if (inserted) stats_.Update(v);
      indices_.push_back(index);
    } else {
      stats_.Update(v);
      if constexpr (kIsBool) {
        bools_.push_back(v ? 1 : 0);
      } else if constexpr (std::is_same_v<T, ByteArray>) {
        AppendRaw(plain_, v.len);
        plain_.insert(plain_.end(), v.ptr, v.ptr + v.len);
      } else {
        AppendRaw(plain_, v);
      }
    }
  }

  int64_t EstimatedPageSize() const {
    int64_t size = static_cast<int64_t>(defs_.size()) / 8;
    if (dict_mode_) {
      size += static_cast<int64_t>(indices_.size()) * BitWidthOf(dict_.size()) / 8;
    } else if constexpr (kIsBool) {
      size += static_cast<int64_t>(bools_.size()) / 8;
    } else {
      size += static_cast<int64_t>(plain_.size());
    }
    return size;
  }

  void Compress(const uint8_t* data, size_t n, std::vector<uint8_t>& out) const {
    out.clear();
    if (props_.compression() == Compression::ZSTD) {
      CompressZstd(data, n, props_.compression_level(), out);
    } else if (props_.compression() == Compression::UNCOMPRESSED) {
      out.assign(data, data + n);
    } else {
      Fail(fmt::format("writing {} is not supported", CompressionToString(props_.compression())));
    }
  }

  // Runs the task on the writer's workers when it has some, else here and now.
  template <typename F>
  auto Run(F task) -> std::future<decltype(task())> {
    if (const auto& workers = props_.workers(); workers && workers->size() > 1) return workers->submit(std::move(task));
    std::promise<decltype(task())> done;
    try {
      done.set_value(task());
    } catch (...) {
      done.set_exception(std::current_exception());
    }
    return done.get_future();
  }

  // Cuts the page; it is encoded and compressed apart while the next ones fill. At most kEncoding
  // pages of a chunk wait to be encoded or are being encoded, which bounds what waits in memory
  // uncompressed.
  void FlushPage(bool allow_empty = false) {
    if (page_levels_ == 0 && !allow_empty) return;
    if (page_levels_ > std::numeric_limits<int32_t>::max()) Fail("too many values in one page");
    PageValues values;
    values.dict_page = dict_mode_;
    if (values.dict_page) values.bit_width = std::max(1, BitWidthOf(dict_.size() > 0 ? dict_.size() - 1 : 0));
    values.levels = page_levels_;
    values.defs.swap(defs_);
    values.indices.swap(indices_);
    values.plain.swap(plain_);
    values.bools.swap(bools_);
    (values.dict_page ? dict_pages_ : plain_pages_) += 1;
    page_levels_ = 0;
    if (encodings_.size() >= kEncoding) TakeEncoded();
    // The page's values go as soon as it is encoded, not with the encoding waiting to be taken.
    auto encoding = std::make_shared<PageEncoding>([this, v = std::move(values)]() mutable {
      const PageValues page = std::move(v);
      return EncodePage(page);
    });
    const auto& workers = props_.workers();
    if (workers && workers->size() > 1) {
      // Queued even from a worker (the one writing this chunk's batches): it goes on filling the
      // next page meanwhile, and encodes a page itself that no other worker has taken when it
      // needs it.
      workers->post([encoding] { encoding->claim(); });
    } else {
      encoding->claim();
    }
    encodings_.push_back(std::move(encoding));
  }

  PendingPage EncodePage(const PageValues& v) const {
    std::vector<uint8_t> body;
    if (descr_->max_definition_level() > 0) {
      body.resize(4);
      RleEncode(v.defs.data(), static_cast<int64_t>(v.defs.size()), 1, body);
      const uint32_t len = static_cast<uint32_t>(body.size() - 4);
      std::memcpy(body.data(), &len, 4);
    }
    if (v.dict_page) {
      body.push_back(static_cast<uint8_t>(v.bit_width));
      RleEncode(v.indices.data(), static_cast<int64_t>(v.indices.size()), v.bit_width, body);
    } else if constexpr (kIsBool) {
      const size_t base = body.size();
      body.resize(base + (v.bools.size() + 7) / 8, 0);
      for (size_t i = 0; i < v.bools.size(); ++i) {
        body[base + i / 8] = static_cast<uint8_t>(body[base + i / 8] | (v.bools[i] << (i % 8)));
      }
    } else {
      body.insert(body.end(), v.plain.begin(), v.plain.end());
    }
    PendingPage page;
    Compress(body.data(), body.size(), page.data);
    // A plain page's checksum is of its bytes as written: taken here, apart, rather than by the
    // thread that writes the pages one after another.
    if (!encryption_) page.header.__set_crc(PageChecksum(page.data.data(), page.data.size()));
    page.header.__set_type(format::PageType::DATA_PAGE);
    page.header.__set_uncompressed_page_size(CheckedSize(body.size()));
    page.header.__set_compressed_page_size(CheckedSize(page.data.size()));
    format::DataPageHeader dh;
    dh.__set_num_values(static_cast<int32_t>(v.levels));
    dh.__set_encoding(v.dict_page ? format::Encoding::RLE_DICTIONARY : format::Encoding::PLAIN);
    dh.__set_definition_level_encoding(format::Encoding::RLE);
    dh.__set_repetition_level_encoding(format::Encoding::RLE);
    page.header.__set_data_page_header(dh);
    return page;
  }

  const ColumnDescriptor* descr_;
  const WriterProperties& props_;
  std::string file_;
  std::unique_ptr<ChunkEncryption> encryption_;  // null: the chunk is written plain
  bool dict_mode_;
  int64_t batch_;
  Dictionary<DType> dict_;
  StatsCollector<DType> stats_;
  std::vector<uint8_t> defs_;
  std::vector<uint32_t> indices_;
  std::vector<uint8_t> plain_;
  std::vector<uint8_t> bools_;
  std::vector<PendingPage> pages_;
  // A page cut and being encoded (or waiting to be) by whoever claims it first: a worker, or the
  // writer when it needs the page.
  class PageEncoding {
   public:
    explicit PageEncoding(std::function<PendingPage()> encode)
        : task_(std::move(encode)), result_(task_.get_future()) {}
    void claim() {
      if (!claimed_.exchange(true, std::memory_order_acq_rel)) task_();
    }
    // The page encoded, here if nobody took it; a claimed encoding never waits on anything.
    PendingPage take() {
      claim();
      return result_.get();
    }
    void wait() {
      claim();
      result_.wait();
    }

   private:
    std::atomic<bool> claimed_{false};
    std::packaged_task<PendingPage()> task_;
    std::future<PendingPage> result_;
  };
  // The pages cut and not yet taken, in their order, after pages_: a few may be encoded at once.
  static constexpr size_t kEncoding = 4;
  void TakeEncoded() {
    const std::shared_ptr<PageEncoding> encoding = std::move(encodings_.front());
    encodings_.pop_front();
    pages_.push_back(encoding->take());
  }
  std::deque<std::shared_ptr<PageEncoding>> encodings_;
  std::future<std::vector<uint8_t>> dict_body_;
  // The batches handed over and not yet written, the first being written while running; and
  // those written, whose buffers are filled again.
  struct Replays {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::shared_ptr<Gathered>> queue;
    std::vector<std::shared_ptr<Gathered>> spare;
    bool running = false;
    std::exception_ptr failure;
  };
  Replays replay_;
  int64_t accepted_ = 0;
  bool sealed_ = false;
  int64_t page_levels_ = 0;
  int64_t levels_ = 0;
  int64_t nulls_ = 0;
  int32_t dict_pages_ = 0;
  int32_t plain_pages_ = 0;
};

}  // namespace

std::unique_ptr<ColumnChunkWriter> MakeColumnChunkWriter(const ColumnDescriptor* descr,
                                                         const WriterProperties& props,
                                                         const std::string& file,
                                                         std::unique_ptr<ChunkEncryption> encryption) {
  switch (descr->physical_type()) {
    case Type::BOOLEAN: return std::make_unique<ColumnChunkWriterImpl<BooleanType>>(descr, props, file, std::move(encryption));
    case Type::INT32: return std::make_unique<ColumnChunkWriterImpl<Int32Type>>(descr, props, file, std::move(encryption));
    case Type::INT64: return std::make_unique<ColumnChunkWriterImpl<Int64Type>>(descr, props, file, std::move(encryption));
    case Type::DOUBLE: return std::make_unique<ColumnChunkWriterImpl<DoubleType>>(descr, props, file, std::move(encryption));
    case Type::BYTE_ARRAY: return std::make_unique<ColumnChunkWriterImpl<ByteArrayType>>(descr, props, file, std::move(encryption));
    default:
      throw ParquetException(fmt::format("{}: column '{}': writing {} is not supported", file, descr->name(),
                                         TypeToString(descr->physical_type())));
  }
}

}  // namespace vor::pq
