/*
 * Checks the container format from both sides against outside programs, Node's crypto module for
 * the seal and protoc for the message inside. In the first test the library seals a message,
 * kNodeOpen unseals it and protoc prints it as text. The second runs the other way, from text
 * through protoc and kNodeSeal to decodeVxdb. The steps hand their results on as files in a
 * scratch folder, and the key in the environment must be the one the library uses.
 */
#include <gtest/gtest.h>

#include <stdio.h>

#include <string>

#include "command.h"
#include "scratch_dir.h"
#include "storage/vxdb_container.h"

namespace {

std::string run(const std::string& command) { return vortest::runChecked(command); }

// Node takes the key from the tests' environment, never from its command line.
const std::string kNodeOpen =
    "const c = require('crypto'), fs = require('fs');"
    "const key = Buffer.from(process.env.VORTAB_CONTAINER_KEY, 'base64');"
    "const b = fs.readFileSync(process.argv[1]);"
    "if (b.subarray(0, 4).toString() !== 'VXDB') throw new Error('magic');"
    "const s = b.subarray(4);"
    "const d = c.createDecipheriv('aes-256-gcm', key, s.subarray(0, 12));"
    "d.setAuthTag(s.subarray(s.length - 16));"
    "fs.writeFileSync(process.argv[2], Buffer.concat([d.update(s.subarray(16, s.length - 16)), d.final()]));";

// Writes the layout kNodeOpen takes apart: 4 bytes of magic, a 16-byte field of which GCM uses the
// first 12 as its vector, the ciphertext and the 16-byte tag. A 3-byte message gives 4 + 16 + 3 +
// 16 = 39 bytes. The tag exists only after final(), so body is built first.
const std::string kNodeSeal =
    "const c = require('crypto'), fs = require('fs');"
    "const key = Buffer.from(process.env.VORTAB_CONTAINER_KEY, 'base64');"
    "const iv = c.randomBytes(16);"
    "const e = c.createCipheriv('aes-256-gcm', key, iv.subarray(0, 12));"
    "const body = Buffer.concat([e.update(fs.readFileSync(process.argv[1])), e.final()]);"
    "fs.writeFileSync(process.argv[2], Buffer.concat([Buffer.from('VXDB'), iv, body, e.getAuthTag()]));";

// With an empty out the result stays on standard output, which run returns as the text to search.
std::string protoc(const std::string& mode, const std::string& in, const std::string& out) {
  return run(std::string("protoc --proto_path='") + VOR_STORAGE_PROTO_DIR + "' " + mode +
             "=vor.vxdb.Vxdb dictionary.proto < '" + in + "'" + (out.empty() ? "" : " > '" + out + "'"));
}

TEST(VxdbInterop, NodeOpensOurContainerAndProtocPrintsIt) {
  vor::vxdb::Vxdb metadata;
  metadata.set_version(100);
  metadata.set_dictionary("{\"general\":{\"name\":\"Censo 2026\"}}");
  // The field tracks presence, so a false that was set is still printed by protoc.
  metadata.set_encrypted(false);
  auto& person = (*metadata.mutable_entities())["persona"];
  person.set_name("persona");
  person.set_path("persona.vbfx");
  person.set_population(42);
  person.set_hassdc(true);

  ScratchDir dir;
  const std::string container = dir.write("db.vxdb", vor::encodeVxdb(metadata));
  // The script stands in shell double quotes, so it may use only single quotes itself.
  run("node -e \"" + kNodeOpen + "\" '" + container + "' '" + dir.path() + "/plain'");
  const std::string text = protoc("--decode", dir.path() + "/plain", "");
  for (const char* line : {"version: 100", "dictionary: \"{\\\"general\\\":{\\\"name\\\":\\\"Censo 2026\\\"}}\"",
                           "encrypted: false", "key: \"persona\"", "name: \"persona\"", "path: \"persona.vbfx\"",
                           "population: 42", "hasSdc: true"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
}

TEST(VxdbInterop, WeReadAContainerThatProtocAndNodeMade) {
  ScratchDir dir;
  const std::string text = dir.write("meta.txt",
                                     "version: 100\n"
                                     "dictionary: \"{}\"\n"
                                     "password: \"c2VjcmV0\"\n"
                                     "engine_version: \"other\"\n"
                                     "entities { key: \"hogar\" value { name: \"hogar\" path: \"h.vbfx\" "
                                     "population: 7 hasCmpcode: true } }\n");
  protoc("--encode", text, dir.path() + "/plain");
  run("node -e \"" + kNodeSeal + "\" '" + dir.path() + "/plain' '" + dir.path() + "/db.vxdb'");
  const auto read = vor::decodeVxdb(readFixture(dir.path() + "/db.vxdb"));
  EXPECT_EQ(read.version(), 100);
  EXPECT_EQ(read.password(), "c2VjcmV0");
  EXPECT_EQ(read.engine_version(), "other");
  // The text above leaves the field out, and it must arrive as absent, not as a false that was
  // set.
  EXPECT_FALSE(read.has_encrypted());
  ASSERT_EQ(read.entities().count("hogar"), 1u);
  EXPECT_EQ(read.entities().at("hogar").path(), "h.vbfx");
  EXPECT_EQ(read.entities().at("hogar").population(), 7);
  EXPECT_TRUE(read.entities().at("hogar").hascmpcode());
}

}  // namespace
