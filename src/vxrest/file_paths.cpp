/*
 * Decides whether a relative path stays under a root, and creates folders and writes files with
 * failures raised as exceptions. The containment check runs twice, on the path as text and on the
 * path with links resolved, and both must pass.
 */
#include "file_paths.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include <fmt/format.h>

#include "vorengine/exception.h"

namespace fs = std::filesystem;

namespace {

// Component-wise prefix: "/tmp/ab" is not inside "/tmp/a".
bool below(const fs::path& base, const fs::path& candidate) {
  auto b = base.begin();
  auto c = candidate.begin();
  // Ends when base runs out, so a path equal to base counts as inside.
  for (; b != base.end(); ++b, ++c) {
    if (b->empty()) continue;  // a trailing separator
    if (c == candidate.end() || *b != *c) return false;
  }
  return true;
}

}  // namespace

bool pathInside(const fs::path& root, const std::string& relative) {
  const fs::path rel(relative);
  if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) return false;
  const fs::path lexicalRoot = fs::absolute(root).lexically_normal();
  // With root /srv/r, "x/../../y" normalises to /srv/y and is refused before the disk is
  // consulted.
  const fs::path lexical = (lexicalRoot / rel).lexically_normal();
  if (!below(lexicalRoot, lexical)) return false;
  std::error_code error;
  const fs::path realRoot = fs::weakly_canonical(lexicalRoot, error);
  if (error) return false;
  // Resolves the join as written, not the normalised one: after a link, ".." means the parent of
  // the link's target.
  const fs::path real = fs::weakly_canonical(lexicalRoot / rel, error);
  if (error) return false;
  return below(realRoot, real);
}

void ensurePrivateFolder(const fs::path& folder) {
  if (fs::exists(folder)) return;
  if (folder.has_parent_path()) fs::create_directories(folder.parent_path());
  // Another thread may create the folder after the check above, so EEXIST counts as success.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    throw vor::exception(fmt::format("cannot create folder [{}]: {}", folder.string(), std::strerror(errno)));
  }
}

void writeTextFile(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) throw vor::exception(fmt::format("cannot open file [{}] to write", file.string()));
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Closing flushes the buffer, so a full disk may only show in the check that follows.
  out.close();
  if (!out) throw vor::exception(fmt::format("cannot write file [{}]", file.string()));
}
