/*
 * Writes a Parquet file from front to back: magic, then column chunks, then a footer that
 * describes them. ParquetFileWriter forwards to an implementation that holds at most one open row
 * group, and appending another closes the one before. Closing a row group writes out what is still
 * pending and records its metadata, and the file's Close builds the footer from those records.
 * Close has to be called, because destruction alone writes no footer.
 */
#include "columnar/parquet/file_writer.h"

#include <fmt/format.h>

#include "columnar/parquet/exception.h"
#include "parquet/column_chunk_writer.h"
#include "parquet/thrift_io.h"

namespace vor::pq {

namespace {
// Exactly four characters with no terminating zero, so each use passes the length 4.
constexpr char kMagic[4] = {'P', 'A', 'R', '1'};
constexpr char kEncryptedMagic[4] = {'P', 'A', 'R', 'E'};
}

class ParquetFileWriterImpl {
 public:
  // All checks run before the first byte is written, so a refused schema or setting leaves the
  // sink untouched. The sink is checked first because the later messages use its name.
  ParquetFileWriterImpl(std::shared_ptr<OutputStream> sink, std::shared_ptr<schema::GroupNode> root,
                        std::shared_ptr<WriterProperties> props,
                        std::shared_ptr<const KeyValueMetadata> kv)
      : sink_(std::move(sink)), props_(std::move(props)), kv_(std::move(kv)) {
    if (!sink_) throw ParquetException("no output stream to write to");
    if (!props_) throw ParquetException(fmt::format("{}: no writer properties", sink_->name()));
    try {
      schema_.Init(root);
    } catch (const ParquetException& e) {
      throw ParquetException(fmt::format("{}: {}", sink_->name(), e.what()));
    }
    // These are the same five physical types that RowGroupReader::Column accepts.
    for (int i = 0; i < schema_.num_columns(); ++i) {
      const Type::type t = schema_.Column(i)->physical_type();
      if (t != Type::BOOLEAN && t != Type::INT32 && t != Type::INT64 && t != Type::DOUBLE &&
          t != Type::BYTE_ARRAY) {
        throw ParquetException(fmt::format("{}: column '{}': writing {} is not supported", sink_->name(),
                                           schema_.Column(i)->name(), TypeToString(t)));
      }
    }
    // Narrower than the reading side, which also takes SNAPPY and GZIP.
    if (props_->compression() != Compression::UNCOMPRESSED && props_->compression() != Compression::ZSTD) {
      throw ParquetException(fmt::format("{}: writing {} is not supported", sink_->name(),
                                         CompressionToString(props_->compression())));
    }
    // Whether encryptor_ is set decides three things that must agree: the leading magic here, the
    // encryption given to each chunk in MakeWriter, and the end of the file in Close.
    if (const auto& encryption = props_->file_encryption_properties()) {
      encryptor_ = std::make_unique<FileEncryptor>(encryption);
    }
    // These four bytes put the first chunk at offset 4, the lowest start the reader accepts.
    sink_->Write(encryptor_ ? kEncryptedMagic : kMagic, 4);
  }

  // A row group: serial ones finish each column when the next one starts, buffered ones keep every
  // chunk until Close.
  class RowGroupWriterImpl : public RowGroupWriter {
   public:
    // Buffered groups create a writer for each column at once. Serial groups start with none and
    // hold at most one at a time, which keeps only the current column in memory.
    RowGroupWriterImpl(ParquetFileWriterImpl* file, bool buffered) : file_(file), buffered_(buffered) {
      const int n = file_->schema_.num_columns();
      if (buffered_) {
        for (int i = 0; i < n; ++i) writers_.push_back(file_->MakeWriter(i));
      }
      // One slot per column, filled by index in FinishColumn, so the footer lists chunks in schema
      // order.
      chunks_.resize(static_cast<size_t>(n));
    }

    int num_columns() const override { return file_->schema_.num_columns(); }
    int current_column() const override { return current_; }
    bool buffered() const override { return buffered_; }

    // Finishes the open column and starts the next. The returned pointer is good only until the
    // next call or Close, as FinishColumn destroys the writer. With 3 columns current_ goes from
    // -1 to 0, 1 and 2, and a fourth call fails.
    ColumnWriter* NextColumn() override {
      if (buffered_) Fail("NextColumn is for serial row groups");
      if (closed_) Fail("row group already closed");
      if (current_ + 1 >= num_columns()) Fail("no more columns in this row group");
      if (current_ >= 0) FinishColumn(current_);
      ++current_;
      writers_.push_back(file_->MakeWriter(current_));
      return writers_.back()->writer();
    }

    // Columns may be fetched in any order and as often as needed; the pointers stay valid until
    // Close clears writers_.
    ColumnWriter* column(int i) override {
      if (!buffered_) Fail("column(i) is for buffered row groups");
      if (closed_) Fail("row group already closed");
      if (i < 0 || i >= num_columns()) Fail(fmt::format("column {} out of range", i));
      return writers_[static_cast<size_t>(i)]->writer();
    }

    // While writers exist this is the count of the first one, so in a buffered group the other
    // columns may differ until Close compares them. Without writers it falls back to the count of
    // the last finished column, or 0 if there was none.
    int64_t num_rows() const override {
      if (!writers_.empty()) return writers_.front()->levels_written();
      return rows_ < 0 ? 0 : rows_;
    }

    // Seals the columns ahead of time without writing them to the sink. Close seals them again, so
    // a column writer's Seal has to accept repeated calls.
    void Seal() override {
      if (closed_ || !buffered_) return;
      for (auto& writer : writers_) writer->Seal();
    }

    void Close() override {
      if (closed_) return;
      if (buffered_) {
        // Each writer is sealed before the first chunk goes out, so an error while sealing comes
        // before any byte of this group reaches the sink.
        for (auto& writer : writers_) writer->Seal();
        for (int i = 0; i < num_columns(); ++i) FinishColumn(i);
      } else {
        // NextColumn finishes a column only when another follows, so the last one is still open
        // here.
        if (!writers_.empty()) FinishColumn(current_);
        // With 3 columns and two NextColumn calls current_ is 1, and the message says 2 of 3.
        // closed_ is still false then, and the group is not recorded.
        if (current_ + 1 != num_columns()) {
          Fail(fmt::format("only {} of {} columns were written", current_ + 1, num_columns()));
        }
      }
      closed_ = true;
      format::RowGroup rg;
      int64_t total_uncompressed = 0;
      int64_t total_compressed = 0;
      for (const auto& c : chunks_) {
        total_uncompressed += c.meta_data.total_uncompressed_size;
        total_compressed += c.meta_data.total_compressed_size;
      }
      rg.__set_columns(chunks_);
      rg.__set_total_byte_size(total_uncompressed);
      // rows_ is still -1 if no column was finished, which happens here only for a schema without
      // columns; that counts as 0 rows.
      rg.__set_num_rows(rows_ < 0 ? 0 : rows_);
      if (!chunks_.empty()) {
        const auto& first = chunks_.front().meta_data;
        // The group starts where its first chunk starts, and a dictionary page comes before the
        // data pages.
        rg.__set_file_offset(first.__isset.dictionary_page_offset ? first.dictionary_page_offset
                                                                  : first.data_page_offset);
      }
      rg.__set_total_compressed_size(total_compressed);
      // The position in row_groups_ is the ordinal. Append stops at 32767 groups, so the highest
      // ordinal is 32766 and fits in 16 bits.
      rg.__set_ordinal(static_cast<int16_t>(file_->row_groups_.size()));
      // The group is recorded only now. Until this point row_groups_.size() is the index of the
      // open group, which MakeWriter depends on.
      file_->row_groups_.push_back(std::move(rg));
      file_->num_rows_ += rows_ < 0 ? 0 : rows_;
      writers_.clear();
    }

   private:
    [[noreturn]] void Fail(const std::string& what) const {
      throw ParquetException(fmt::format("{}: {}", file_->sink_->name(), what));
    }

    // The first finished column sets the row count and later ones must match it. If column 0 has
    // 100 rows and column 1 has 99, this fails before column 1 is written.
    void FinishColumn(int i) {
      auto& w = buffered_ ? writers_[static_cast<size_t>(i)] : writers_.back();
      const int64_t rows = w->levels_written();
      if (rows_ >= 0 && rows != rows_) {
        Fail(fmt::format("column '{}' has {} rows while the previous columns have {}",
                         file_->schema_.Column(i)->name(), rows, rows_));
      }
      rows_ = rows;
      w->WriteChunk(*file_->sink_, chunks_[static_cast<size_t>(i)]);
      if (!buffered_) writers_.clear();
    }

    ParquetFileWriterImpl* file_;
    bool buffered_;
    bool closed_ = false;
    // Index of the open or last serial column, -1 before the first.
    int current_ = -1;
    // Rows in the finished columns, -1 while none is finished.
    int64_t rows_ = -1;
    std::vector<std::unique_ptr<ColumnChunkWriter>> writers_;
    std::vector<format::ColumnChunk> chunks_;
  };

  // The previous group is closed first, since that adds to row_groups_, and both the limit and the
  // new group's index go by its size. The result belongs to row_group_ and is valid until the next
  // Append or Close.
  RowGroupWriter* Append(bool buffered) {
    if (closed_) throw ParquetException(fmt::format("{}: file already closed", sink_->name()));
    if (row_group_) row_group_->Close();
    if (row_groups_.size() >= 32767) {
      throw ParquetException(fmt::format("{}: too many row groups", sink_->name()));
    }
    row_group_ = std::make_unique<RowGroupWriterImpl>(this, buffered);
    return row_group_.get();
  }

  void Close() {
    if (closed_) return;
    // The last group must be closed before the footer is built, as closing it updates row_groups_
    // and num_rows_.
    if (row_group_) row_group_->Close();
    row_group_.reset();
    // Set before the footer is written, so a second Close does nothing even if this one throws
    // later.
    closed_ = true;
    format::FileMetaData md;
    md.__set_version(props_->version() == ParquetVersion::PARQUET_1_0 ? 1 : 2);
    std::vector<format::SchemaElement> elements;
    format::SchemaElement root;
    root.__set_name(schema_.name());
    root.__set_repetition_type(format::FieldRepetitionType::REQUIRED);
    root.__set_num_children(schema_.num_columns());
    // The root goes first and the leaves follow in column order, the flat list that BuildSchema
    // expects.
    elements.push_back(root);
    std::vector<format::ColumnOrder> orders;
    for (int i = 0; i < schema_.num_columns(); ++i) {
      const ColumnDescriptor* c = schema_.Column(i);
      format::SchemaElement e;
      e.__set_type(static_cast<format::Type::type>(c->physical_type()));
      // In a flat schema a definition level above 0 can only mean that the column may hold nulls.
      e.__set_repetition_type(c->max_definition_level() > 0 ? format::FieldRepetitionType::OPTIONAL
                                                            : format::FieldRepetitionType::REQUIRED);
      e.__set_name(c->name());
      // Strings are marked in both the older and the newer field, so readers that know only one of
      // them still see text.
      if (c->converted_type() == ConvertedType::UTF8) {
        e.__set_converted_type(format::ConvertedType::UTF8);
        format::LogicalType lt;
        lt.__set_STRING(format::StringType());
        e.__set_logicalType(lt);
      }
      if (c->schema_node()->field_id() >= 0) e.__set_field_id(c->schema_node()->field_id());
      elements.push_back(e);
      format::ColumnOrder order;
      // A declared order for each column lets the reader use min_value and max_value from the
      // statistics.
      order.__set_TYPE_ORDER(format::TypeDefinedOrder());
      orders.push_back(order);
    }
    md.__set_schema(elements);
    md.__set_num_rows(num_rows_);
    md.__set_row_groups(row_groups_);
    if (kv_ && !kv_->empty()) {
      std::vector<format::KeyValue> kvs;
      for (const auto& [k, v] : *kv_) {
        format::KeyValue kv;
        kv.__set_key(k);
        kv.__set_value(v);
        kvs.push_back(kv);
      }
      md.__set_key_value_metadata(kvs);
    }
    md.__set_created_by(props_->created_by());
    md.__set_column_orders(orders);
    std::string footer;
    SerializeThriftTo(md, footer);
    if (encryptor_) {
      // The result is written as it stands, so FooterTail has to supply everything that ends an
      // encrypted file.
      footer = encryptor_->FooterTail(footer);
    } else {
      // The length is taken before anything is appended, so it covers the footer alone: 500 bytes
      // of metadata give 508 bytes at the end, the last 8 being length and magic.
      const uint32_t len = static_cast<uint32_t>(footer.size());
      footer.append(reinterpret_cast<const char*>(&len), 4);
      footer.append(kMagic, 4);
    }
    sink_->Write(footer.data(), static_cast<int64_t>(footer.size()));
    sink_->Close();
  }

  // The row group and column indexes travel with the encryption settings. With two groups closed,
  // the open one is number 2. This holds only because Append closes the previous group before it
  // builds a new one.
  std::unique_ptr<ColumnChunkWriter> MakeWriter(int i) {
    std::unique_ptr<ChunkEncryption> encryption;
    if (encryptor_) {
      encryption = std::make_unique<ChunkEncryption>();
      encryption->file = encryptor_.get();
      encryption->row_group = static_cast<int>(row_groups_.size());
      encryption->column = i;
    }
    return MakeColumnChunkWriter(schema_.Column(i), *props_, sink_->name(), std::move(encryption));
  }

  std::shared_ptr<OutputStream> sink_;
  std::shared_ptr<WriterProperties> props_;
  std::shared_ptr<const KeyValueMetadata> kv_;
  std::unique_ptr<FileEncryptor> encryptor_;  // null: a plain file
  SchemaDescriptor schema_;
  // Declared after encryptor_ and schema_, so it is destroyed before them; its column writers were
  // given pointers into both.
  std::unique_ptr<RowGroupWriterImpl> row_group_;
  std::vector<format::RowGroup> row_groups_;
  int64_t num_rows_ = 0;
  bool closed_ = false;
};

ParquetFileWriter::ParquetFileWriter(std::unique_ptr<ParquetFileWriterImpl> impl) : impl_(std::move(impl)) {}
// Defaulted here because unique_ptr needs the complete ParquetFileWriterImpl to delete it.
ParquetFileWriter::~ParquetFileWriter() = default;

// The leading magic goes to the sink during this call, before any row group exists.
std::unique_ptr<ParquetFileWriter> ParquetFileWriter::Open(std::shared_ptr<OutputStream> sink,
                                                           std::shared_ptr<schema::GroupNode> schema,
                                                           std::shared_ptr<WriterProperties> properties,
                                                           std::shared_ptr<const KeyValueMetadata> kv) {
  auto impl = std::make_unique<ParquetFileWriterImpl>(std::move(sink), std::move(schema),
                                                      std::move(properties), std::move(kv));
  return std::unique_ptr<ParquetFileWriter>(new ParquetFileWriter(std::move(impl)));
}

RowGroupWriter* ParquetFileWriter::AppendRowGroup() { return impl_->Append(false); }
RowGroupWriter* ParquetFileWriter::AppendBufferedRowGroup() { return impl_->Append(true); }
void ParquetFileWriter::Close() { impl_->Close(); }
const SchemaDescriptor* ParquetFileWriter::schema() const { return &impl_->schema_; }
int ParquetFileWriter::num_columns() const { return impl_->schema_.num_columns(); }
// Counts closed row groups only, as does num_rows; an open one is added when it closes.
int ParquetFileWriter::num_row_groups() const { return static_cast<int>(impl_->row_groups_.size()); }
int64_t ParquetFileWriter::num_rows() const { return impl_->num_rows_; }
const std::shared_ptr<WriterProperties>& ParquetFileWriter::properties() const { return impl_->props_; }

}  // namespace vor::pq
