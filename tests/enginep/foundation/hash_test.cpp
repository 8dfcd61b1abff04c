#include <gtest/gtest.h>

#include <ios>
#include <string>

#include "scratch_dir.h"
#include "vorengine/hash.h"

namespace {

// FIPS 180-4 example messages, with their digests as this engine writes them.
struct Vector {
  std::string text;
  const char* digest;
};

const Vector kVectors[] = {
    {"", "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"},
    {"abc", "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
    {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248D6A61D20638B8E5C026930C3E6039A33CE45964FF2167F6ECEDD419DB06C1"},
    {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu",
     "CF5B16A778AF8380036CE59E7B0492370B249B11E8F07A51AFAC45037AFEE9D1"},
    {std::string(1000000, 'a'), "CDC76E5C9914FB9281A1C7E284D73E67F1809A48A497200E046D39CCC7112CD0"},
    {"\xBD", "68325720AABD7C82F30F554B313D0570C95ACCBB7DC4B5AAE11204C08FFE732B"},
    {std::string(56, '\0'), "D4817AA5497628E7C77E6B606107042BBBA3130888C5F47A375E6179BE789FBB"},
};

TEST(Sha256, TextsGiveStandardDigests) {
  for (const auto& v : kVectors) EXPECT_EQ(vor::SHA256FromText(v.text), v.digest) << v.text.size();
}

// A file's digest is that of its bytes; an empty file has the digest of the empty text even though
// it cannot be memory-mapped.
TEST(Sha256, FilesGiveTheDigestOfTheirBytes) {
  ScratchDir dir;
  int n = 0;
  for (const auto& v : kVectors) {
    const std::string path = dir.write("f" + std::to_string(n++), v.text);
    EXPECT_EQ(vor::SHA256FromFile(path), v.digest) << v.text.size();
  }
}

TEST(Sha256, UnopenableFilesThrowNamingThePath) {
  ScratchDir dir;
  for (const std::string& path : {dir.path() + "/missing.bin", dir.path()}) {
    try {
      (void)vor::SHA256FromFile(path);
      ADD_FAILURE() << path << ": expected std::ios_base::failure";
    } catch (const std::ios_base::failure& e) {
      EXPECT_EQ(std::string(e.what()).rfind(path + ": ", 0), 0u) << e.what();
    }
  }
  // The step that failed and the system's reason follow the path (then the stream error's own
  // text, which the standard library adds).
  const std::pair<std::string, std::string> reasons[] = {
      {dir.path() + "/missing.bin", "failed opening file: No such file or directory"},
      {dir.path(), "failed mapping file: No such device"},
  };
  for (const auto& [path, reason] : reasons) {
    try {
      (void)vor::SHA256FromFile(path);
      ADD_FAILURE() << path << ": expected std::ios_base::failure";
    } catch (const std::ios_base::failure& e) {
      EXPECT_EQ(std::string(e.what()).rfind(path + ": " + reason + ": ", 0), 0u) << e.what();
    }
  }
}

}  // namespace
