/*
 * Checks how records are walked, searched and counted in an entity tree small enough to follow by
 * hand. Each test starts from a fresh folder and tree: pointer files on disk tell which child
 * records belong to which parent record, and the codes and labels are handed over as strings. A
 * manual walk opens the entities, positions a child on its parent's current record and then calls
 * next until the range ends. Lookups by code instead cut a full code such as "3021" into the parts
 * of each level. The last tests damage pointer files and change the tree itself.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/messages.h"
#include "memory_dictionary.h"
#include "vorengine/exception.h"

namespace fs = std::filesystem;

namespace {

using Codes = std::vector<std::pair<std::string, std::string>>;
using Counts = std::vector<std::pair<std::string, int>>;

// ROOT -> A (selectable; 3 records) -> B (selectable; 2, 0, 3 records under A) -> C (1, 2, 0, 1, 0
// records under B). A also has a virtual child V.
class EntityWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    vor::init_error_table();
    dir_ = fs::temp_directory_path() /
           ("vor-walk-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an aborted run of the same test may have left, so no old pointer file is picked
    // up.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // The pointer files are named without a folder; they are looked up beside this dictionary
    // file, as the full paths in the expected error texts show.
    dict_.setFileName((dir_ / "test.dict").string());
    root_ = dict_.entity(nullptr, "ROOT");
    root_->setSelectable(true);
    a_ = entity(root_, "A", {0, 3}, true);
    aCode_ = dict_.variable(a_, "ACODE", "string", {"1", "2", "3"});
    aName_ = dict_.variable(a_, "ANAME", "string", {"one", "two", "three"}, 10);
    a_->setCodeVar(aCode_);
    a_->setLabelVar(aName_);
    // V is created before B and so is child 0 of A, which the removeChild(0) of the last test
    // relies on.
    v_ = dict_.entity(a_, "V", true);
    dict_.variable(v_, "VX", "integer");
    // Entries n-1 and n bound the children of parent record n: they run from the first entry plus
    // one up to the second. With {0, 2, 2, 5}, record 1 of A has records 1 to 2 of B, record 2 has
    // none and record 3 has records 3 to 5. The list is one entry longer than the parent has
    // records.
    b_ = entity(a_, "B", {0, 2, 2, 5}, true);
    // Codes are unique only under one parent: "01" occurs under A's 1 and again under A's 3. The
    // size of 2 is the width of B's part in a full code, so "302" splits into "3" and "02".
    bCode_ = dict_.variable(b_, "BCODE", "string", {"01", "02", "01", "02", "03"}, 2);
    bName_ = dict_.variable(b_, "BNAME", "string", {"b1", "b2", "b3", "b4", "b5"}, 10);
    b_->setCodeVar(bCode_);
    b_->setLabelVar(bName_);
    c_ = entity(b_, "C", {0, 1, 3, 3, 4, 4}, false);
    cCode_ = dict_.variable(c_, "CCODE", "integer", {"1", "1", "2", "1"}, 1);
    c_->setCodeVar(cCode_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  TVorEntityInternal* entity(TVorEntity* parent, const std::string& name,
                             const std::vector<std::int32_t>& pointers, bool selectable) {
    auto* e = static_cast<TVorEntityInternal*>(dict_.entity(parent, name));
    e->setFileName(name + ".ptr");
    e->setSelectable(selectable);
    vortest::writePointers((dir_ / (name + ".ptr")).string(), pointers);
    return e;
  }

  // Returns the message of whatever f throws. The fixed text for a normal return makes a missing
  // exception show up as a plain string mismatch.
  template <typename F>
  std::string errorOf(F f) {
    try {
      f();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "no error";
  }

  fs::path dir_;
  vortest::MemoryDictionary dict_;
  // Borrowed pointers into the tree of dict_. A test may delete one only after removeChild has
  // released it.
  TVorEntity* root_;
  TVorEntityInternal *a_, *b_, *c_;
  TVorEntity* v_;
  vortest::MemoryVariable *aCode_, *aName_, *bCode_, *bName_, *cCode_;
};

TEST_F(EntityWalk, NestedWalkGivesEveryFullCode) {
  std::vector<std::string> codes;
  for (auto* e : {a_, b_, c_}) e->open();
  for (auto* v : {aCode_, bCode_, cCode_}) v->open();
  a_->positionOnParent(root_);
  while (a_->next()) {
    // The column moves in step with its entity, one next for each record. It is not rewound for a
    // new parent: B's third value, "01", is read when A has reached record 3.
    aCode_->next();
    codes.push_back(a_->currentCode());
    b_->positionOnParent(a_);
    while (b_->next()) {
      bCode_->next();
      codes.push_back(b_->currentCode());
      c_->positionOnParent(b_);
      while (c_->next()) {
        cCode_->next();
        codes.push_back(c_->currentCode());
      }
    }
  }
  // Each code is the parent's full code with the record's own code added: "3", then "302", then
  // "3021". A's record 2 has no children, so "2" is followed directly by "3".
  EXPECT_EQ(codes, std::vector<std::string>({"1", "101", "1011", "102", "1021", "1022", "2", "3", "301",
                                             "302", "3021", "303"}));
  EXPECT_EQ(root_->currentCode(), "");
  // A virtual entity has no records of its own to step through: it shows its parent's code, and
  // next throws.
  EXPECT_EQ(v_->currentCode(), a_->currentCode());
  EXPECT_THROW(v_->next(), vor::exception);
  // Record numbers survive close; open resets them only when it maps the file again.
  EXPECT_EQ(a_->currentRecord(), 4);
  a_->close();
  EXPECT_EQ(a_->currentRecord(), 4);
  a_->open();
  EXPECT_EQ(a_->currentRecord(), 0);
}

TEST_F(EntityWalk, PositionOnParentRanges) {
  a_->open();
  b_->open();
  struct Case {
    int parentRecord;
    std::int64_t first, last, current;
  } cases[] = {{0, 1, 2, 0}, {1, 1, 2, 0}, {2, 3, 2, 2}, {3, 3, 5, 2}};
  // Positioning leaves the child one before its first record, so that next lands on it. Parent
  // record 0, before any next, counts as record 1. Parent record 2 has no children: current is 2
  // and last is 2, so inRange is still true although the first next already fails. The range to
  // read then has 2 - 3 + 1 = 0 records.
  for (const auto& c : cases) {
    a_->setRecordRange(1, 3, c.parentRecord);
    ASSERT_TRUE(b_->positionOnParent(a_));
    EXPECT_EQ(b_->currentRecord(), c.current) << c.parentRecord;
    EXPECT_EQ(b_->inRange(), c.current <= c.last);
    std::vector<std::int64_t> records;
    while (b_->next()) records.push_back(b_->currentRecord());
    EXPECT_EQ(static_cast<std::int64_t>(records.size()), c.last - c.first + 1) << c.parentRecord;
  }
  // Record 4 would need a fifth pointer entry, but B's file holds four.
  a_->setRecordRange(1, 3, 4);
  EXPECT_EQ(errorOf([&] { b_->positionOnParent(a_); }),
            "Corrupt pointer file [" + (dir_ / "B.ptr").string() + "] for entity [B]");
}

TEST_F(EntityWalk, FindRecordAndRanges) {
  struct Find {
    TVorEntityInternal* entity;
    std::string code;
    std::optional<std::pair<int, int>> found;
  } finds[] = {{a_, "2", std::make_pair(1, 1)}, {a_, "9", std::nullopt},
               {b_, "302", std::make_pair(3, 3)}, {b_, "101", std::make_pair(0, 0)},
               {b_, "199", std::nullopt},         {b_, "901", std::nullopt},
               {c_, "3021", std::make_pair(3, 3)}, {c_, "1022", std::make_pair(2, 2)},
               {c_, "3031", std::nullopt}};
  // The pair holds row numbers counted from zero: "302" is B's fourth record, hence 3. A code that
  // is unknown at its own level or at a parent's level, as in "199" and "901", gives no value.
  for (const auto& f : finds) EXPECT_EQ(f.entity->findRecord(f.code), f.found) << f.entity->name() << " " << f.code;
  EXPECT_EQ(static_cast<TVorEntityInternal*>(root_)->findRecord("anything"), std::make_pair(1, 0));
  // findRecord closes what it searched.
  EXPECT_FALSE(aCode_->isOpen);
  EXPECT_FALSE(bCode_->isOpen);

  struct Range {
    TVorEntityInternal* entity;
    std::string parentCode;
    std::pair<int, int> range;
  } ranges[] = {{b_, "1", {2, 0}}, {b_, "2", {2, 2}}, {b_, "3", {5, 2}}, {b_, "9", {0, 0}},
                {c_, "102", {3, 1}}, {c_, "301", {3, 3}}, {c_, "399", {0, 0}}, {a_, "", {3, 0}}};
  // Ranges come as last record first, then the record before the first one. B under "3" has
  // records 3 to 5, so {5, 2}; equal numbers mean no records, as {2, 2} under "2". An unknown
  // parent code gives {0, 0}.
  for (const auto& r : ranges) {
    r.entity->open();
    EXPECT_EQ(r.entity->childRange(r.parentCode), r.range) << r.entity->name() << " " << r.parentCode;
  }
  // A's part uses up the whole of "1", so nothing remains for B's two characters.
  EXPECT_THROW(b_->findRecord("1"), std::out_of_range);
  bCode_->setSize(0);
  EXPECT_EQ(errorOf([&] { b_->findRecord("101"); }), "Invalid code size [0] for B.BCODE");
}

TEST_F(EntityWalk, CodesAndLabelsUnderARecord) {
  b_->open();
  EXPECT_EQ(b_->recordCodes("3"), Codes({{"01", "b3"}, {"02", "b4"}, {"03", "b5"}}));
  // A parent without children and a parent code that does not exist look the same to the caller:
  // both give an empty list.
  EXPECT_EQ(b_->recordCodes("2"), Codes{});
  EXPECT_EQ(b_->recordCodes("9"), Codes{});
  c_->open();
  // C has no label variable, so its labels are empty strings.
  EXPECT_EQ(c_->recordCodes("102"), Codes({{"1", ""}, {"2", ""}}));

  // Here the code is the entity's own, not its parent's, and the child's name matches in either
  // case. An unknown name gives an empty list, whereas a real child that is not selectable throws.
  EXPECT_EQ(a_->childRecords("3", "b"), Codes({{"01", "b3"}, {"02", "b4"}, {"03", "b5"}}));
  EXPECT_EQ(a_->childRecords("1", "B"), Codes({{"01", "b1"}, {"02", "b2"}}));
  EXPECT_EQ(a_->childRecords("7", "B"), Codes{});
  EXPECT_EQ(a_->childRecords("1", "NOSUCH"), Codes{});
  EXPECT_EQ(a_->childRecords("1", "C"), Codes{});  // a grandchild is not a child
  EXPECT_EQ(static_cast<TVorEntityInternal*>(root_)->childRecords("", "A"),
            Codes({{"1", "one"}, {"2", "two"}, {"3", "three"}}));
  EXPECT_EQ(errorOf([&] { b_->childRecords("102", "C"); }), "Entity 'C' not selectable");
  // The virtual V answers with the children of its parent A.
  EXPECT_EQ(v_->childRecords("3", "B"), a_->childRecords("3", "B"));
}

TEST_F(EntityWalk, RecordCountsUnderARecord) {
  struct Case {
    TVorEntityInternal* entity;
    std::string code;
    Counts counts;
  } cases[] = {{a_, "1", {{"B", 2}, {"C", 3}}},
               {a_, "2", {{"B", 0}, {"C", 0}}},
               {a_, "3", {{"B", 3}, {"C", 1}}},
               {a_, "9", {{"B", 0}, {"C", 0}}},
               {static_cast<TVorEntityInternal*>(root_), "", {{"A", 3}, {"B", 5}, {"C", 4}}},
               {b_, "302", {{"C", 1}}},
               {b_, "103", {{"C", 0}}}};
  // Descendants are counted level by level below the given code: A's "1" has 2 records of B, which
  // hold 1 + 2 = 3 of C. V is left out, and an unknown code gives zeros, not an error.
  for (const auto& c : cases) {
    EXPECT_EQ(c.entity->childRecordCounts(c.code), c.counts) << c.entity->name() << " " << c.code;
  }
  EXPECT_EQ(errorOf([&] { c_->childRecordCounts("1011"); }), "Entity 'C' not selectable");
  // Every entity is closed on the way out.
  EXPECT_EQ(errorOf([&] { b_->positionOnParent(a_); }), "The pointer file of entity [B] is not open");
  EXPECT_EQ(errorOf([&] { a_->positionOnParent(root_); }), "The pointer file of entity [A] is not open");
}

TEST_F(EntityWalk, CountsAndPopulation) {
  EXPECT_EQ(root_->recordCount(false), 1);
  EXPECT_EQ(a_->recordCount(false), 3);
  // The branch adds 3 + 5 + 4 and leaves V out, while the population below also counts V's 3.
  EXPECT_EQ(a_->recordCount(true), 12);  // the virtual child stands for A's own records
  EXPECT_EQ(v_->recordCount(false), 3);
  EXPECT_EQ(dict_.getPopulation(true), 1 + 3 + 3 + 5 + 4);
  dict_.dereferAll();
  EXPECT_EQ(dict_.getPopulation(false), 0);
  c_->setActive(true);
  EXPECT_EQ(a_->activeRecordCount(true), 3);  // C lies under the inactive B
  // Activating from C reaches the inactive B as well, so the count becomes 3 + 5 + 4.
  c_->activateBranch(false);
  EXPECT_EQ(a_->activeRecordCount(true), 12);
  dict_.referAll();
  EXPECT_EQ(dict_.getPopulation(false), dict_.getPopulation(true));
}

TEST_F(EntityWalk, DefectivePointerFiles) {
  // An empty file is one parent record without children.
  auto* empty = entity(a_, "D", {}, false);
  empty->open();
  a_->setRecordRange(1, 3, 1);
  ASSERT_TRUE(empty->positionOnParent(a_));
  EXPECT_FALSE(empty->next());
  EXPECT_EQ(empty->recordCount(false), 0);
  a_->setRecordRange(1, 3, 2);
  EXPECT_THROW(empty->positionOnParent(a_), vor::exception);

  // A file cut inside its second entry holds one entry only and is never read past its end.
  vortest::writeBytes((dir_ / "B.ptr").string(), std::string("\0\0\0\0\2\0", 6));
  // The length is given because the text starts with zero bytes. Six bytes make one 4-byte entry
  // and a useless half, yet parent record 1 needs two entries. Opening still succeeds; positioning
  // is what fails.
  b_->open();
  a_->setRecordRange(1, 3, 1);
  EXPECT_EQ(errorOf([&] { b_->positionOnParent(a_); }),
            "Corrupt pointer file [" + (dir_ / "B.ptr").string() + "] for entity [B]");
  EXPECT_EQ(b_->recordCount(false), 0);
  EXPECT_EQ(errorOf([&] { a_->childRecordCounts("1"); }),
            "Corrupt pointer file [" + (dir_ / "B.ptr").string() + "] for entity [B]");

  fs::remove(dir_ / "C.ptr");
  // Counting reports the missing file with the dictionary's own message, but open lets the file
  // system's exception through.
  EXPECT_EQ(errorOf([&] { c_->recordCount(false); }),
            vor::formatErrorMessage(7, "C", "C.ptr"));
  EXPECT_THROW(c_->open(), fs::filesystem_error);
  EXPECT_EQ(errorOf([&] { c_->positionOnParent(b_); }), "The pointer file of entity [C] is not open");
}

TEST_F(EntityWalk, VariableIndexAndChildren) {
  aName_->setAlias("acode");  // an alias equal to another variable's name: the first one added wins
  auto* late = dict_.variable(a_, "LATE", "integer");
  late->setAlias("ANAME");
  EXPECT_EQ(a_->findVariable("acode", false), aCode_);
  // ANAME was added before LATE, so its name wins over LATE's alias. LATE can still be found by
  // its own name, in any case.
  EXPECT_EQ(a_->findVariable("aname", false), aName_);
  EXPECT_EQ(a_->findVariable("late", false), late);
  EXPECT_EQ(a_->findVariable("CCODE", false), nullptr);
  // With true the search also goes down into the child entities, virtual ones included.
  EXPECT_EQ(a_->findVariable("ccode", true), cCode_);
  EXPECT_EQ(a_->findVariable("VX", true), v_->variables().front());

  EXPECT_THROW(a_->removeChild(5), vor::exception);
  a_->removeChild(0);
  EXPECT_EQ(a_->children().size(), 1u);
  delete v_;  // removed children are no longer owned
  EXPECT_THROW(a_->columnAsString("x"), vor::exception);
  EXPECT_EQ(errorOf([&] { a_->columnAsReal("x"); }), "TVorEntityInternal::columnAsReal not implemented");
  EXPECT_FALSE(a_->hasSdc());
  EXPECT_EQ(a_->createLoadState(nullptr), nullptr);
}

}  // namespace
