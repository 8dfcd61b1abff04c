#pragma once

// Records a source passes over while a database is created, counted by reason. The first few are
// kept with their line numbers, so that the warnings can point at them without repeating a line
// per record of a long run of bad lines.

#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

class TVorSkippedRecords {
 public:
  static constexpr std::size_t kListed = 5;

  // A record whose type none of the dictionary's records has.
  void unknownType(std::int64_t line, const std::string& type);
  std::int64_t unknownTypes() const { return unknownTypes_; }
  std::int64_t total() const { return unknownTypes_; }
  // A record that repeats, with the same contents, a record of its type of the same instance of
  // its entity: nothing of it is lost, but the source holds it twice.
  void repeated(std::int64_t line, const std::string& type, const std::string& entity);

  // "SW_xxxx text" lines: one per listed record, then the count of all of them.
  std::vector<std::string> warnings() const;

 private:
  std::int64_t unknownTypes_ = 0;
  std::vector<std::pair<std::int64_t, std::string>> listed_;
  std::int64_t repeated_ = 0;
  std::vector<std::tuple<std::int64_t, std::string, std::string>> listedRepeated_;
};
