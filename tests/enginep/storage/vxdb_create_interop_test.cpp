/*
 * Reads a newly written container with tools that share no code with the engine. Node's crypto
 * opens the sealed block, protoc decodes the plaintext with the schema, and sha256sum supplies the
 * expected digests. The resulting text is then searched for the fields that must and must not be
 * there, once for an encrypted database and once for a plain one.
 */
#include <gtest/gtest.h>

#include <stdio.h>

#include <cctype>
#include <filesystem>
#include <string>

#include "command.h"
#include "container_host.h"
#include "scratch_dir.h"
#include "small_database.h"

namespace {

std::string run(const std::string& command) { return vortest::runChecked(command); }

// Opens a container with Node's crypto; the key comes from the tests' environment.
const std::string kNodeOpen =
    "const c = require('crypto'), fs = require('fs');"
    "const key = Buffer.from(process.env.VORTAB_CONTAINER_KEY, 'base64');"
    "const b = fs.readFileSync(process.argv[1]);"
    "if (b.subarray(0, 4).toString() !== 'VXDB') throw new Error('magic');"
    "const s = b.subarray(4);"
    "const d = c.createDecipheriv('aes-' + key.length * 8 + '-gcm', key, s.subarray(0, 12));"
    "d.setAuthTag(s.subarray(s.length - 16));"
    "fs.writeFileSync(process.argv[2], Buffer.concat([d.update(s.subarray(16, s.length - 16)), d.final()]));";

std::string sha256sum(const std::string& file) {
  // The tool prints 64 hex digits and then the file name. They are raised to upper case because
  // the container records them so.
  std::string digest = run("sha256sum '" + file + "'").substr(0, 64);
  for (auto& c : digest) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return digest;
}

TEST(VxdbCreateInterop, NodeAndProtocReadTheContainerOfANewDatabase) {
  for (bool encrypted : {true, false}) {
    SCOPED_TRACE(encrypted);
    vortest::HostEngine engine;
    ScratchDir dir;
    vortest::SmallDatabase database(dir.path(), "Small", encrypted, encrypted ? "cHc=" : "");
    database.write();

    const std::string plain = dir.path() + "/metadata.bin";
    // The metadata is sealed in both rounds, also when the database is not encrypted. The script
    // stands in double quotes for the shell, so its own strings must keep to single quotes. With
    // -e, argv[1] is already the first argument, here the container.
    run("node -e \"" + kNodeOpen + "\" '" + database.containerPath() + "' '" + plain + "'");
    const std::string text = run(std::string("protoc --proto_path='") + VOR_STORAGE_PROTO_DIR +
                                 "' --decode=vor.vxdb.Vxdb dictionary.proto < '" + plain + "'");
    EXPECT_EQ(text.rfind("version: 100\n", 0), 0u) << text;
    // A newline directly before a name matches top-level fields only, since protoc indents the
    // fields of the entries.
    EXPECT_NE(text.find(encrypted ? "\nencrypted: true\n" : "\nencrypted: false\n"), std::string::npos) << text;
    // The entity files lie beside the container: no folder is recorded.
    EXPECT_EQ(text.find("\npath:"), std::string::npos) << text;
    EXPECT_EQ(text.find("\npassword: \"pbkdf2-sha256$600000$") != std::string::npos, encrypted) << text;
    EXPECT_EQ(text.find("cHc="), std::string::npos);

    // Whole entries: zero and false are not written, so the root's entry has neither count nor flags;
    // the size of every entity file is.
    struct Entry {
      const char* name;
      int number;
      const char* tail;
    };
    for (const Entry& e : {Entry{"db", 0, ""}, Entry{"region", 1, "    population: 3\n    hasCmpcode: true\n"},
                           Entry{"person", 2, "    population: 5\n    hasSdc: true\n"}}) {
      // Matching the whole block, indentation and closing brace included, also catches a field too
      // many. For region, number 1 gives small001.vbfx.
      const std::string entry = fmt::format(
          "  key: \"{0}\"\n  value {{\n    name: \"{0}\"\n    path: \"small{1:03}.vbfx\"\n    sha256: \"{2}\"\n{3}    size: {4}\n  }}\n",
          e.name, e.number, sha256sum(database.entityFile(e.number)), e.tail,
          std::filesystem::file_size(database.entityFile(e.number)));
      EXPECT_NE(text.find(entry), std::string::npos) << entry << "\n" << text;
    }
  }
}

}  // namespace
