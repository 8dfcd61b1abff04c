#pragma once

// Where the file dialog starts for each kind of file and what it remembers after a choice; each
// program installs its own (application settings, preferences, json store).

#include <QString>

class FolderMemory {
 public:
  FolderMemory() = default;
  FolderMemory(const FolderMemory&) = delete;
  FolderMemory& operator=(const FolderMemory&) = delete;
  virtual ~FolderMemory();

  // The folder last used for `kind` ("default_directory" is the fallback); empty when none.
  virtual QString folder(const QString& kind) = 0;
  // Records `folder` (absolute, "/" separators) as the last one used for `kind`.
  virtual void remember(const QString& kind, const QString& folder) = 0;
};

// The installed memory, or null when the program installed none (the dialog then starts nowhere
// in particular and remembers nothing).
FolderMemory* folderMemory();
// Installs `memory` (not owned). Null removes it.
void installFolderMemory(FolderMemory* memory);
