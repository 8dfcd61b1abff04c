/*
 * Keeps one pointer for the whole process, null until installFolderMemory sets it; folderMemory
 * reads it.
 */
#include "filedialog/folder_memory.h"

FolderMemory::~FolderMemory() = default;

namespace {

FolderMemory*& installed() {
  static FolderMemory* memory = nullptr;
  return memory;
}

}  // namespace

FolderMemory* folderMemory() { return installed(); }

void installFolderMemory(FolderMemory* memory) { installed() = memory; }
