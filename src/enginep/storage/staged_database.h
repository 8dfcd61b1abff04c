#pragma once

// Replacing a database all at once. Every file of the new database is written into a private
// staging folder inside the folder the database goes to (same file system, so files move by
// rename), and `commit` switches it in: the old container moves out of the way first, so that a
// half-moved set of entity files never opens under it; the old entity files move aside, the new
// ones in; the new container comes in last. After a failure the old database is put back as it was;
// after a crash the folder holds the old database, the new one, or no container at all, and the
// next staging in that folder puts back what a dead run left half switched and removes its
// staging folder.

#include <string>
#include <vector>

namespace vor {

class TStagedDatabase {
 public:
  // Puts in order what dead runs left in `folder` (creating the folder, with its parents, when it
  // is missing), then makes this run's staging folder there, locked for as long as the run lives.
  explicit TStagedDatabase(std::string folder);
  // Without a commit: removes the staging folder, and the target folder when this run created it
  // and it is empty. Never throws.
  ~TStagedDatabase();
  TStagedDatabase(const TStagedDatabase&) = delete;
  TStagedDatabase& operator=(const TStagedDatabase&) = delete;

  // Where every file of the new database is written.
  const std::string& stagingFolder() const { return staging_; }
  // Where the database goes.
  const std::string& folder() const { return folder_; }

  // Switches the staged container and entity files (names within the staging folder, which
  // become their names in the target folder) in place of the database there: every staged file
  // and the staging folder reach the disk first; the old database's files are removed at the end.
  // A failure puts the old database back and throws vor::exception; so does a folder that cannot
  // be flushed after the switch, with the new database in place.
  void commit(const std::string& container, const std::vector<std::string>& entityFiles);

 private:
  void release() noexcept;

  std::string folder_;
  std::string staging_;
  int lock_ = -1;
  bool createdFolder_ = false;
  bool committed_ = false;
  // A switch that failed and could not be undone: the staging folder stays for the next run.
  bool keepStaging_ = false;
};

}  // namespace vor
