#pragma once

// The one set of properties, and the openers, that every Parquet file of the engine goes through.
// Files of encrypted databases are encrypted with the container key.

#include <memory>
#include <string>

#include "columnar/parquet/file_reader.h"
#include "columnar/parquet/file_writer.h"
#include "columnar/parquet/reader.h"
#include "columnar/parquet/schema.h"

class TVorEntity;

namespace vor {

// The library's defaults; with `encrypted`, decryption with the container key and nothing else.
pq::ReaderProperties makeParquetReaderProperties(bool encrypted);

// The library's defaults but for batches of 5000 values, Zstandard on every column and the creator
// "yo@"; with `encrypted`, encryption with the container key (created when there is none yet). The
// engine's workers encode and compress the pages, unless `alone`: then the thread that writes.
std::shared_ptr<pq::WriterProperties> makeParquetWriterProperties(bool encrypted, bool alone = false);

// A missing file fails with the file.not-found error; library failures keep their own exception.
std::unique_ptr<pq::FileReader> openParquetFileReader(bool encrypted, const std::string& file);

// The entity's file, opened as its dictionary says (encrypted or not).
std::unique_ptr<pq::FileReader> openEntityParquetReader(TVorEntity* entity);

// Creates (or truncates) the file and opens a writer on it with no key-value metadata.
std::shared_ptr<pq::ParquetFileWriter> openParquetFileWriter(bool encrypted, const std::string& file,
                                                             std::shared_ptr<pq::schema::GroupNode> schema,
                                                             bool alone = false);

// A required group of the same name over the same (shared) children, for a new file shaped like an
// existing one.
std::shared_ptr<pq::schema::GroupNode> makeParquetGroupSchema(const pq::schema::GroupNode& group);

}  // namespace vor
