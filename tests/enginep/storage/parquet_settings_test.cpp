/*
 * Checks how the storage layer sets up Parquet writers and readers, with and without encryption.
 * The tests write a small file of two columns and three rows through the engine's writer, then
 * reopen it directly or through an entity whose dictionary holds the encryption flag. The
 * remaining tests cover the message for a file that does not exist and the rebuilding of a group
 * schema. The encrypted cases need VORTAB_CONTAINER_KEY in the environment.
 */
#include <gtest/gtest.h>

#include <string>

#include "key_environment.h"
#include "scratch_dir.h"
#include "storage/dictionary_vbfx.h"
#include "storage/parquet_settings.h"
#include "vorengine/entity.h"
#include "vorengine/base64.h"
#include "vorengine/exception.h"

namespace {

namespace pq = vor::pq;

// One column is required and the other optional, so both the plain path and the one with nulls are
// exercised.
std::shared_ptr<pq::schema::GroupNode> twoColumns() {
  pq::schema::NodeVector fields = {
      pq::schema::PrimitiveNode::Make("persona_code", pq::Repetition::REQUIRED, pq::Type::INT64),
      pq::schema::PrimitiveNode::Make("persona_name", pq::Repetition::OPTIONAL, pq::Type::BYTE_ARRAY,
                                      pq::ConvertedType::UTF8)};
  return std::static_pointer_cast<pq::schema::GroupNode>(
      pq::schema::GroupNode::Make("schema", pq::Repetition::REQUIRED, fields));
}

void writeFile(bool encrypted, const std::string& file) {
  auto writer = vor::openParquetFileWriter(encrypted, file, twoColumns());
  pq::RowGroupWriter* rg = writer->AppendRowGroup();
  const int64_t codes[] = {10, 20, 30};
  // NextColumn() goes through the schema in order, so the integer column has to be written before
  // the text column.
  static_cast<pq::Int64Writer*>(rg->NextColumn())->WriteBatch(3, nullptr, nullptr, codes);
  // A definition level of 0 marks a null, and the values array holds only the non-null entries.
  // The three rows become 10 with ana, 20 with null and 30 with luz.
  const int16_t defs[] = {1, 0, 1};
  const pq::ByteArray names[] = {pq::ByteArray("ana"), pq::ByteArray("luz")};
  static_cast<pq::ByteArrayWriter*>(rg->NextColumn())->WriteBatch(3, defs, nullptr, names);
  // Closing writes the footer, without which the file cannot be read back.
  writer->Close();
}

TEST(ParquetSettings, WriterPropertiesDifferFromTheDefaultsInThreeWays) {
  for (bool encrypted : {false, true}) {
    const auto properties = vor::makeParquetWriterProperties(encrypted);
    EXPECT_EQ(properties->write_batch_size(), 5000);
    EXPECT_EQ(properties->compression(), pq::Compression::ZSTD);
    EXPECT_EQ(properties->compression_level(), 0);
    EXPECT_EQ(properties->created_by(), "yo@");
    EXPECT_EQ(properties->data_pagesize(), pq::kDefaultDataPageSize);
    EXPECT_TRUE(properties->dictionary_enabled());
    EXPECT_TRUE(properties->statistics_enabled());
    EXPECT_EQ(properties->version(), pq::ParquetVersion::PARQUET_2_6);
    // Fatal on a mismatch, because the next check goes through this pointer.
    ASSERT_EQ(properties->file_encryption_properties() != nullptr, encrypted);
    if (encrypted) {
      // Compared inside EXPECT_TRUE, so a failure prints the expression and not the bytes of the
      // key.
      EXPECT_TRUE(properties->file_encryption_properties()->footer_key() ==
                  vor::base64Decode(getenv("VORTAB_CONTAINER_KEY")));
    }
  }
  EXPECT_FALSE(vor::makeParquetReaderProperties(false).file_decryption_properties());
  EXPECT_TRUE(vor::makeParquetReaderProperties(true).file_decryption_properties());
}

TEST(ParquetSettings, FilesReadBackOnlyWithTheirOwnFlag) {
  ScratchDir dir;
  for (bool encrypted : {false, true}) {
    const std::string file = dir.path() + (encrypted ? "/secret.vbfx" : "/plain.vbfx");
    writeFile(encrypted, file);
    auto reader = vor::openParquetFileReader(encrypted, file);
    const auto metadata = reader->parquet_reader()->metadata();
    EXPECT_EQ(metadata->created_by(), "yo@");
    EXPECT_EQ(metadata->num_rows(), 3);
    for (int c = 0; c < 2; ++c) EXPECT_EQ(metadata->RowGroup(0)->ColumnChunk(c)->compression(), pq::Compression::ZSTD);
    EXPECT_EQ(reader->ReadColumn(0)->length(), 3);
    EXPECT_EQ(reader->ReadColumn(1)->null_count(), 1);
    // The wrong flag must fail in both directions: a plain file opened as encrypted and an
    // encrypted file opened as plain.
    EXPECT_THROW(vor::openParquetFileReader(!encrypted, file), pq::ParquetException) << encrypted;
  }
}

// The entity's file lies beside the dictionary under a relative name; the dictionary says whether
// it is encrypted.
TEST(ParquetSettings, EntityFilesOpenAsTheirDictionarySays) {
  ScratchDir dir;
  writeFile(true, dir.path() + "/persona.vbfx");
  TVorDictionaryVbfx dictionary;
  dictionary.setFilePath(dir.path());
  TVorEntity* person = dictionary.createEntity(nullptr);
  // The shared pointer takes over the raw pointer from createEntity, so the test must not delete
  // the entity.
  dictionary.setRoot(std::shared_ptr<TVorEntity>(person));
  person->setFileName("persona.vbfx");
  dictionary.setEncrypted(true);
  EXPECT_EQ(vor::openEntityParquetReader(person)->parquet_reader()->metadata()->num_rows(), 3);
  // The same file and entity now fail, which shows that the flag is looked up at each open and not
  // kept from the first.
  dictionary.setEncrypted(false);
  EXPECT_THROW(vor::openEntityParquetReader(person), pq::ParquetException);
}

TEST(ParquetSettings, AMissingFileIsNamed) {
  vortest::RunningEngine engine("");
  const std::string file = "/nonexistent/folder/persona.vbfx";
  try {
    vor::openParquetFileReader(false, file);
    // Reached only when nothing was thrown; without it the test would pass silently.
    ADD_FAILURE();
  } catch (const vor::exception& e) {
    EXPECT_EQ(std::string(e.what()), "**file [" + file + "] not found");
  }
}

TEST(ParquetSettings, GroupSchemaSharesTheChildren) {
  // The source is optional and has field id 7, so the checks below can tell what is carried over
  // (name and fields) from what is reset (repetition and id).
  const auto source = std::static_pointer_cast<pq::schema::GroupNode>(pq::schema::GroupNode::Make(
      "persona", pq::Repetition::OPTIONAL, {twoColumns()->field(0), twoColumns()->field(1)}, pq::ConvertedType::NONE, 7));
  const auto group = vor::makeParquetGroupSchema(*source);
  EXPECT_EQ(group->name(), "persona");
  EXPECT_EQ(group->repetition(), pq::Repetition::REQUIRED);
  EXPECT_EQ(group->converted_type(), pq::ConvertedType::NONE);
  // In Parquet schemas -1 stands for no field id.
  EXPECT_EQ(group->field_id(), -1);
  ASSERT_EQ(group->field_count(), 2);
  // Pointer equality: the fields are the same nodes, not equal copies.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(group->field(i).get(), source->field(i).get());
}

}  // namespace
