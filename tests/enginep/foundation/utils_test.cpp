/*
 * Pins down the edge cases of the general helpers: ASCII text handling, path arithmetic,
 * whole-file reading, folder listing, reserved words and timing. The text and path tests mostly
 * run tables of inputs and expected outputs. The file tests use a fixture that builds a small
 * folder tree for each test and removes it afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "vorengine/utils.h"

namespace fs = std::filesystem;

namespace {

TEST(Utils, CaseFoldingIsAsciiOnly) {
  std::string text = "AbC-\xC3\x84z";  // the UTF-8 bytes of a capital A-umlaut stay as they are
  // Equal addresses show that the text is changed in place and returned by reference.
  EXPECT_EQ(&vor::toLower(text), &text);
  EXPECT_EQ(text, "abc-\xC3\x84z");
  EXPECT_EQ(vor::toLowerCopy("HOUSE"), "house");
  EXPECT_EQ(vor::toLowerCopy("\xC3\x84"), "\xC3\x84");

  struct Case {
    const char* a;
    const char* b;
    bool equal;
  } cases[] = {{"Abc", "aBC", true},   {"abc", "abc ", false},        {"", "", true},
               {"a", "b", false},      {"\xC3\xA4", "\xC3\x84", false}, {"PERSON", "person", true}};
  // Here true means equal, unlike the C function of that name, which returns 0 for equal texts. A
  // trailing blank counts as a difference.
  for (const auto& c : cases) EXPECT_EQ(vor::stricmp(c.a, c.b), c.equal) << c.a << " / " << c.b;
}

// The byte 0xA0, a no-break space in Latin-1, is not ASCII white space and has to stay.
TEST(Utils, TrimRemovesAsciiWhiteSpace) {
  struct Case {
    const char* in;
    const char* both;
    const char* left;
    const char* right;
  } cases[] = {{"\t x y \r\n", "x y", "x y \r\n", "\t x y"},
               {" \v\f ", "", "", ""},
               {"", "", "", ""},
               {"x", "x", "x", "x"},
               {"\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0"}};
  for (const auto& c : cases) {
    // The trims change their argument, so each one gets its own copy of the input.
    std::string both = c.in, left = c.in, right = c.in;
    EXPECT_EQ(vor::trim(both), c.both);
    EXPECT_EQ(vor::trimLeft(left), c.left);
    EXPECT_EQ(vor::trimRight(right), c.right);
  }
}

// The removal strips a character from both ends only: "--a-b--" keeps its inner dash and becomes
// "a-b".
TEST(Utils, RemoveReplaceSeparateEraseBounds) {
  struct RemoveCase {
    const char* in;
    char c;
    const char* out;
  } removes[] = {{"--a-b--", '-', "a-b"}, {"---", '-', ""}, {"\"x\"", '"', "x"}, {"a", '-', "a"}};
  for (const auto& c : removes) {
    std::string text = c.in;
    vor::remove(text, c.c);
    EXPECT_EQ(text, c.out) << c.in;
  }

  // Inserted text is not searched again, so "aaa" with a replaced by aa stops at six letters. An
  // empty search text changes nothing.
  struct ReplaceCase {
    const char* in;
    const char* from;
    const char* to;
    const char* out;
  } replaces[] = {{"aaa", "a", "aa", "aaaaaa"}, {"abc", "", "x", "abc"}, {"abcabc", "bc", "", "aa"},
                  {"a\\b\\c", "\\", "/", "a/b/c"}, {"xyz", "q", "r", "xyz"}};
  for (const auto& c : replaces) {
    std::string text = c.in;
    vor::replaceAll(text, c.from, c.to);
    EXPECT_EQ(text, c.out) << c.in;
  }

  // The split is at the last separator: "a.b.c" gives "a.b" and "c". Without a separator the whole
  // text is the first part.
  struct SeparateCase {
    const char* in;
    const char* first;
    const char* second;
  } separates[] = {{"a.b.c", "a.b", "c"}, {".x", "", "x"}, {"abc", "abc", ""}, {"abc.", "abc", ""}};
  for (const auto& c : separates) {
    EXPECT_EQ(vor::separate(c.in, '.'), std::make_pair(std::string(c.first), std::string(c.second)))
        << c.in;
  }

  EXPECT_EQ(vor::eraseBounds("[name]", 0), "name");
  // Text of one character or none has nothing left between its bounds and gives an empty result.
  EXPECT_EQ(vor::eraseBounds("x", 7), "");
  EXPECT_EQ(vor::eraseBounds("", 0), "");
}

// A trailing slash is cut like any other last component, so "a/b/" gives "a/b", while the root
// stays "/".
TEST(Utils, DirnameAndRealPath) {
  struct DirCase {
    const char* in;
    const char* out;
  } dirs[] = {{"data/census/cpv.json", "data/census"}, {"a/b/", "a/b"}, {"file", ""}, {"/", "/"},
              {"/x", "/"}};
  for (const auto& c : dirs) EXPECT_EQ(vor::dirnameOf(c.in), c.out) << c.in;

  // Longer than the 255 bytes that common file systems allow for a name, so the path must resolve
  // although no such file can exist there.
  const std::string longName(300, 'n');
  struct RealCase {
    std::string base;
    std::string path;
    std::string out;
  } reals[] = {{"/a/b", "c/../d", "/a/b/d"},
               {"/a", "/x/./y/", "/x/y"},
               {"rel/base", "x", "/rel/base/x"},
               {"/a", "../../..", "/"},
               {"/a/b", "", "/a/b"},
               {"/base", longName + "/f", "/base/" + longName + "/f"}};
  // An absolute path ignores the base, a relative base is taken from the root, and surplus ".."
  // steps stop at the root: "/a" with "../../.." gives "/".
  for (const auto& c : reals) EXPECT_EQ(vor::realPath(c.base, c.path), c.out) << c.path;
}

// Gives each test a folder named after the random seed and the test. The same name can come up
// again in a later run, so SetUp clears what may be left before it fills the folder.
class UtilsFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("vor-utils-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "sub");
    fs::create_directories(dir_ / "folder.d");
    // The upper-case extension, the file without one and the nested file each separate one listing
    // rule from another.
    for (const char* name : {"a.vxdb", "b.VXDB", "c", "d.txt", "sub/e.vxdb"}) write(name, "x");
  }
  void TearDown() override { fs::remove_all(dir_); }
  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  // Makes the paths relative and sorts them, because directory iteration has no fixed order.
  std::vector<std::string> names(std::vector<std::string> paths) {
    for (auto& p : paths) p = fs::relative(p, dir_).generic_string();
    std::sort(paths.begin(), paths.end());
    return paths;
  }
  fs::path dir_;
};

TEST_F(UtilsFiles, FileSizeAndWholeFiles) {
  write("crlf.txt", "a\r\nb\0c");
  EXPECT_EQ(vor::fileSize((dir_ / "a.vxdb").string()), 1);
  EXPECT_THROW(vor::fileSize((dir_ / "missing").string()), fs::filesystem_error);
  EXPECT_EQ(vor::readWholeBinFile((dir_ / "crlf.txt").string()), std::string("a\r\nb"));
  // The text reader keeps the carriage return too; line ends are not converted.
  EXPECT_EQ(vor::readWholeTextFile((dir_ / "crlf.txt").string()), std::string("a\r\nb"));
  // A missing file reads as empty, whereas asking for its size throws.
  EXPECT_EQ(vor::readWholeBinFile((dir_ / "missing").string()), "");
  // A folder opens as a stream but cannot be read: it reads as empty, like any unreadable file.
  for (const fs::path& folder : {dir_ / "sub", dir_ / "sub/", dir_}) {
    EXPECT_EQ(vor::readWholeBinFile(folder.string()), "") << folder;
    EXPECT_EQ(vor::readWholeTextFile(folder.string()), "") << folder;
  }
}

TEST_F(UtilsFiles, ListingMatchesExtensionsExactly) {
  using V = std::vector<std::string>;
  const std::string d = dir_.string();
  EXPECT_EQ(names(vor::getFilesInDir(d, ".vxdb", false)), V({"a.vxdb"}));
  // The extension is compared with its dot, so "vxdb" matches nothing.
  EXPECT_EQ(names(vor::getFilesInDir(d, "vxdb", false)), V{});
  EXPECT_EQ(names(vor::getFilesInDir(d, ".vxdb", true)), V({"a.vxdb", "sub/e.vxdb"}));
  // An empty extension lists regular files and whatever has no extension, folders included.
  EXPECT_EQ(names(vor::getFilesInDir(d, "", false)), V({"a.vxdb", "b.VXDB", "c", "d.txt", "sub"}));
  // An extension given twice lists its files twice.
  EXPECT_EQ(names(vor::getFilesInDir(d, V{".vxdb", ".txt", ".vxdb"}, false)),
            V({"a.vxdb", "a.vxdb", "d.txt"}));
  EXPECT_EQ(names(vor::getFilesInDir(d, V{}, false)), names(vor::getFilesInDir(d, "", false)));
  // A missing folder, or a file in place of a folder, gives an empty list and no exception.
  EXPECT_TRUE(vor::getFilesInDir((dir_ / "missing").string(), ".vxdb", true).empty());
  EXPECT_TRUE(vor::getFilesInDir((dir_ / "c").string(), "", false).empty());
}

TEST(Utils, ReservedWordsIgnoreCaseButNotBlanks) {
  EXPECT_TRUE(vor::isReserved("Table"));
  EXPECT_TRUE(vor::isReserved("DEFINE"));
  EXPECT_FALSE(vor::isReserved(" define"));
  EXPECT_FALSE(vor::isReserved("household"));
}

TEST(Utils, TimingRunsTheWorkOnce) {
  int calls = 0;
  const double seconds = vor::measureTime([&calls] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_GE(seconds, 0.0);
  // An exception from the work reaches the caller unchanged.
  EXPECT_THROW(vor::measureTime([] { throw std::logic_error("x"); }), std::logic_error);
  EXPECT_THROW(vor::measureTime(std::function<void()>()), std::bad_function_call);
  EXPECT_GE(vor::chronoDuration(std::chrono::steady_clock::now()), 0.0);
}

}  // namespace
