#pragma once

// The file operations through which the engine writes databases and their containers. Each one
// is a fault point (file_faults.h); failures answer false (or -1) with errno set.

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace vor {

// open(2); the descriptor, or -1.
int openFile(const std::string& path, int flags, mode_t mode = 0);
// Writes every byte (retrying short writes and interruptions).
bool writeFile(int fd, const void* data, std::size_t size);
// Flushes the file's data and metadata to the disk.
bool syncFile(int fd);
// Opens the file or folder read-only, flushes it to the disk and closes it.
bool syncPath(const std::string& path);
// rename(2): atomic within one file system, replacing the target.
bool renameFile(const std::string& from, const std::string& to);
// Copies a regular file's bytes into a new file `to` (which must not exist), flushed to the disk.
bool copyFileSynced(const std::string& from, const std::string& to);

}  // namespace vor
