#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "vorengine/export.h"
#include "vorengine/validation_context.h"

// Identity and location of a database being created.
class VOR_API TVorDatabaseCreationInfo_Database {
 public:
  TVorDatabaseCreationInfo_Database();
  TVorDatabaseCreationInfo_Database(const TVorDatabaseCreationInfo_Database&);
  TVorDatabaseCreationInfo_Database(TVorDatabaseCreationInfo_Database&&) noexcept;
  TVorDatabaseCreationInfo_Database& operator=(const TVorDatabaseCreationInfo_Database&);
  TVorDatabaseCreationInfo_Database& operator=(TVorDatabaseCreationInfo_Database&&) noexcept;
  ~TVorDatabaseCreationInfo_Database();

  // Lower-cased, it names the container ("{}.vxdb") and the entity files.
  std::string name;
  // The container and the entity files are written here.
  std::string folder;
  std::string sourceFile;
  std::string label;
  std::string author;
  // Held only in memory: creation stores its salted hash, never the text. Empty: no password.
  std::string password;
  // Entity files written with Parquet encryption; the container records the flag. A database with
  // a password is always written encrypted.
  bool encrypted = true;
};

class VOR_API TVorDatabaseCreationInfo_Options {
 public:
  TVorDatabaseCreationInfo_Options();
  TVorDatabaseCreationInfo_Options(const TVorDatabaseCreationInfo_Options&);
  TVorDatabaseCreationInfo_Options& operator=(const TVorDatabaseCreationInfo_Options&);
  TVorDatabaseCreationInfo_Options& operator=(TVorDatabaseCreationInfo_Options&&) noexcept;

  bool createNotAppMissingInRange = false;
  bool createNoRanges = false;
};

// One entity to load. Constructed in code it does not check the sequence; read from a
// configuration file an entry without "checkSequence" does.
class VOR_API TVorDatabaseCreationInfo_Entity {
 public:
  std::string name;
  bool createCompound = false;
  bool createSDC = false;
  // When not empty it replaces the record type the data source reports for the entity.
  std::string recType;
  bool allVariables = true;
  bool checkSequence = false;
  // The variables to load when allVariables is false.
  std::set<std::string> variables;
};

// What database creation builds. Database creation hangs a raw pointer to it on the new
// dictionary's user data, so the caller keeps it alive until creation returns.
class VOR_API TVorDatabaseCreationInfo {
 public:
  TVorDatabaseCreationInfo();
  TVorDatabaseCreationInfo(const TVorDatabaseCreationInfo&);
  TVorDatabaseCreationInfo& operator=(const TVorDatabaseCreationInfo&);
  virtual ~TVorDatabaseCreationInfo();

  TVorDatabaseCreationInfo_Database database;
  TVorDatabaseCreationInfo_Options options;
  // Walked in byte order of the names, not in document order.
  std::map<std::string, TVorDatabaseCreationInfo_Entity> entities;
};

namespace vor {

// Validates a creation configuration (JSON) against the built-in schema, then reads it. With a
// context, schema violations are added to it ("#/pointer: what is wrong") and the result is empty
// whenever the context holds an error, including errors it held before; without one, a violation
// throws vor::exception. Text that is not JSON throws either way. Configurations never carry a
// label or an author (those read empty); the entity files are encrypted when, and only when, the
// configuration holds a password.
VOR_API std::shared_ptr<TVorDatabaseCreationInfo> parseCreationInfo(const std::string& text,
                                                                    _validation_context* context);
// Reads a creation configuration file (UTF-8 path) and checks that its source file exists. A file
// that cannot be read and a missing source file throw vor::exception "**file [...] not found"; a
// file that is not JSON throws vor::exception naming it, with the parser's position and reason.
VOR_API std::shared_ptr<TVorDatabaseCreationInfo> readCreationInfo(const std::string& path,
                                                                   _validation_context* context);

}  // namespace vor
