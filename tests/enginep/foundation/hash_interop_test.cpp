/*
 * Writes a set of byte strings to scratch files, has one node process print a SHA-256 digest and
 * Base64 text for each, and compares them with what the engine computes from memory. Node prints
 * in argument order, so the n-th line belongs to the n-th sample. A last pass checks that hashing
 * each file gives the same digest as hashing its text.
 */
#include <gtest/gtest.h>

#include <stdio.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "command.h"
#include "foundation/text.h"
#include "scratch_dir.h"
#include "vorengine/base64.h"
#include "vorengine/hash.h"

namespace {

std::string run(const std::string& command) { return vortest::runChecked(command); }

// Node's crypto and Buffer compute, for the same files, the digest and the Base64 text we compute.
TEST(HashInterop, DigestsAndBase64MatchNode) {
  std::mt19937 random(20261217);
  std::vector<std::string> samples = {"abc", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", std::string(3, '\0')};
  // SHA-256 padding takes at least 9 bytes of a 64-byte block: 55 bytes still fit one block (55 +
  // 9 = 64), 56 need a second. Sizes 1 and 2 make Base64 end in "==" and "=".
  for (std::size_t size : {1u, 2u, 55u, 56u, 63u, 64u, 65u, 1000u, (1u << 20) + 7u}) {
    std::string bytes(size, '\0');
    for (auto& b : bytes) b = static_cast<char>(random() & 0xFF);
    samples.push_back(bytes);
  }

  ScratchDir dir;
  std::string files;
  for (std::size_t i = 0; i < samples.size(); ++i) files += " '" + dir.write("s" + std::to_string(i), samples[i]) + "'";
  // With -e there is no script path in argv, so the files start at index 1. The script uses single
  // quotes because the command wraps it in double ones.
  const std::string script =
      "const c = require('crypto'), fs = require('fs');"
      "for (const f of process.argv.slice(1)) {"
      "  const b = fs.readFileSync(f);"
      "  console.log(c.createHash('sha256').update(b).digest('hex') + ' ' + b.toString('base64'));"
      "}";
  std::istringstream lines(run("node -e \"" + script + "\"" + files));

  for (const auto& sample : samples) {
    std::string hex, base64;
    ASSERT_TRUE(lines >> hex >> base64) << "node printed too few lines";
    const std::string digest = vor::toUpperAscii(hex);
    EXPECT_EQ(vor::SHA256FromText(sample), digest) << sample.size();
    EXPECT_EQ(vor::base64Encode(sample), base64) << sample.size();
    EXPECT_TRUE(vor::base64Decode(base64) == sample) << sample.size();
  }
  std::string extra;
  EXPECT_FALSE(lines >> extra) << "node printed more lines than samples";

  for (std::size_t i = 0; i < samples.size(); ++i) {
    EXPECT_EQ(vor::SHA256FromFile(dir.path() + "/s" + std::to_string(i)), vor::SHA256FromText(samples[i])) << i;
  }
}

}  // namespace
