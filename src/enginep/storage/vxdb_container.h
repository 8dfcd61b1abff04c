#pragma once

#include <string>
#include <string_view>

#include "storage/dictionary.pb.h"

namespace vor {

// The bytes of a container file: "VXDB" and then the serialized metadata sealed under the container
// key. Writing the file (atomically) and logging are the callers' part.

// The first bytes of every container file.
inline constexpr std::string_view kVxdbMagic = "VXDB";

// The metadata of a container's bytes. Fails with vor::exception "Invalid magic bytes!!", the texts
// of the sealed block, or "Error leyendo diccionario PROTOBUF".
vxdb::Vxdb decodeVxdb(const std::string& fileBytes);

// The container bytes of a metadata message.
std::string encodeVxdb(const vxdb::Vxdb& metadata);

// Records what an entity file is as written, its SHA-256 and its size, in its container entry.
void recordEntityFile(vxdb::EntityMetadata& entry, const std::string& path);

// The database's entity files are encrypted unless the container says false.
bool vxdbEncrypted(const vxdb::Vxdb& metadata);

}  // namespace vor
