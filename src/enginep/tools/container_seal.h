#pragma once

#include <string>

namespace vor {

// Makes a container written into a new folder describe that folder's entity files: every entity
// record names its file by file name alone, with the SHA-256 digest of the file as it is in
// `folder`, and the container keeps no folder of its own, so that the database is found beside
// its container. The container is rewritten completely or not at all. Tools that write a database
// from another one (consolidation, append, merge) seal it last.
void sealContainer(const std::string& container, const std::string& folder);

}  // namespace vor
