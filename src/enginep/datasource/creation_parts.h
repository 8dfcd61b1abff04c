#pragma once

// Database creation from a source read in parts. Each part of the source runs a creation program of
// its own on a worker, against a copy of the dictionary whose entities only gather what they would
// write. This thread takes what each part gathered into the real entity files, the parts in their
// order: a record that goes on from the part before (its codes from the top level down those of
// that part's last record) leaves its values out and its pointers stand for both. The files are
// those that one program reading the whole source writes.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vm/stat_create.h"
#include "vorengine/creation_info.h"
#include "vorengine/datasource.h"
#include "vorengine/dictionary.h"

class TVorEntityInternalVbfx;

namespace vor {

// Thrown when the parts would not write what one program writes (a record that one program reads
// as it reads the whole source failed in a part read alone): the creation is to be made again by
// one program. Nothing it poured counts.
struct TCreationAlone {};

class TCreationInParts {
 public:
  // What the dictionary was as the creation was given it: its JSON text and the valid ranges of its
  // variables, which the text leaves out. Taken before the creation prepares it.
  struct Original {
    std::string text;
    std::vector<std::vector<std::pair<double, double>>> ranges;
  };
  static Original originalOf(TVorDictionary* dictionary);

  // The dictionary prepared and bound to the source, which was opened but not its data. Null when
  // the creation cannot be made in parts: no workers, a source that cannot be read in parts, one
  // of several record types, disclosure-control keys (drawn at random record by record), virtual
  // entities, or a dictionary whose copy would differ from it.
  // Threads: those the creation takes (2 at least), the parts it reads at once.
  static std::unique_ptr<TCreationInParts> make(Original original, TVorDictionary* dictionary, TVorDatasource* source,
                                                const TVorDatabaseCreationInfo& info,
                                                const TVorDatabaseCreationInfo& work, std::size_t threads);
  ~TCreationInParts();

  // Opens the source's data and writes every entity file, then closes them. Throws what one
  // program would throw for the source, or TCreationAlone.
  void run(const std::string& dataPath);
  bool cancelled() const { return cancelled_; }

  TVorStatCreate::Callback progressCallback;
  void* userData = nullptr;

  struct Shared;

 private:
  struct Run;
  TCreationInParts(std::shared_ptr<Shared> shared, TVorDictionary* dictionary, TVorDatasource* source,
                   std::size_t threads);
  // Takes a part done into the files, or throws its error as one program would.
  void take(Run& run);
  // Reads the part again, placed and after the codes the part before ended with, for the error one
  // program meets in it; throws that, or TCreationAlone when none comes.
  [[noreturn]] void readAgain(Run& run);
  bool report(std::int64_t position);

  std::shared_ptr<Shared> shared_;
  TVorDatasource* source_;
  std::size_t threads_;
  std::vector<TVorEntityInternalVbfx*> entities_;
  // Per entity (in the order of entities_): its parent's place (none for the root), the records
  // written so far, and the code of the last one.
  std::vector<std::size_t> parents_;
  std::vector<std::int64_t> kept_;
  std::vector<std::string> lastCodes_;
  std::int64_t partsTaken_ = 0;
  std::int64_t linesBefore_ = 0;
  std::int64_t positionsBefore_ = 0;
  bool cancelled_ = false;
  bool firstReport_ = true;
  std::int64_t total_ = 1;
  std::int64_t startTime_ = 0;
};

}  // namespace vor
