/*
 * Exercises the VBFX storage classes in memory, with no entity file open behind them. A fixture
 * builds a dictionary with a ROOT entity and a PERSON below it, and the tests hang variables and
 * further entities on these two. They cover which class a set of options yields, which standard
 * exceptions bad options raise, how values convert between types, and what reads and writes answer
 * while the entity is closed. The last test sets populations by hand and adds them up over the
 * tree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <variant>

#include "storage/dictionary_vbfx.h"
#include "storage/entity_internal_vbfx.h"
#include "storage/variable_vbfx.h"
#include "vorengine/exception.h"
#include "vorengine/storage_vbfx.h"
#include "vorengine/variable_internal.h"

namespace {

class Vbfx : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = dict_.createEntity(nullptr);
    root_->setName("ROOT");
    // The shared_ptr owns root_ from here on, so no test may delete it or wrap it in a second
    // shared_ptr.
    dict_.setRoot(std::shared_ptr<TVorEntity>(root_));
    person_ = dict_.createEntity(root_);
    person_->setName("PERSON");
  }
  TVorVariableInternal* make(const std::string& type, int local = 0) {
    // The values need these exact types, std::string for the type name and int for the flag,
    // because they are read back as variants. Other tests spell the keys in lower case and both
    // spellings are found, so the lookup ignores case.
    TVorVariableOptions options{{"TYPE", type}, {"Local", local}};
    auto* v = dynamic_cast<TVorVariableInternal*>(dict_.createVariable(options, person_));
    person_->addVariable(v);
    return v;
  }
  std::string errorOf(const std::function<void()>& f) {
    try {
      f();
    } catch (const std::exception& e) {
      return e.what();
    }
    // Differs from the messages expected below, so a call that does not throw cannot pass for one
    // that did.
    return "no error";
  }
  TVorDictionaryVbfx dict_;
  TVorEntity* root_;
  TVorEntity* person_;
};

TEST_F(Vbfx, DictionaryMakesItsOwnStorageClasses) {
  EXPECT_EQ(dict_.type(), "VBFX");
  EXPECT_FALSE(dict_.isProtected());
  dict_.setProtected(true);
  EXPECT_TRUE(dict_.isProtected());
  EXPECT_EQ(person_->parent(), root_);
  EXPECT_EQ(root_->children(), std::vector<TVorEntity*>{person_});
  EXPECT_NE(dynamic_cast<TVorEntityInternalVbfx*>(person_), nullptr);
  TVorEntity* v = dict_.createVirtualEntity(person_);
  EXPECT_TRUE(v->isVirtual());
  EXPECT_EQ(v->parent(), person_);
  TVorEntity* loose = dict_.createEntity(nullptr);
  EXPECT_EQ(loose->parent(), nullptr);
  delete loose;

  struct Case {
    const char* type;
    eVarType expected;
  } cases[] = {{"integer", VAR_TYPE_INTEGER}, {"REAL", VAR_TYPE_REAL}, {"String", VAR_TYPE_STRING},
               {"boolean", VAR_TYPE_BOOLEAN}};
  for (const auto& c : cases) {
    auto* variable = make(c.type);
    EXPECT_EQ(variable->type(), c.expected) << c.type;
    EXPECT_FALSE(variable->local());
  }
  EXPECT_NE(dynamic_cast<TVorVariableVbfx<double>*>(make("real")), nullptr);
  EXPECT_NE(dynamic_cast<TVorVariableVbfx<bool>*>(make("boolean")), nullptr);
  auto* local = make("integer", 1);
  EXPECT_NE(dynamic_cast<TVorVariableLocal*>(local), nullptr);
  EXPECT_TRUE(local->local());
  EXPECT_THROW(local->open(), vor::exception);  // no file

  auto* text = createVariableVbfxString(person_);
  EXPECT_EQ(text->type(), VAR_TYPE_STRING);
  delete text;
  dict_.entityFiles()["person"] = "census001.vbfx";
  EXPECT_EQ(dict_.entityFiles().at("PERSON"), "census001.vbfx");
}

TEST_F(Vbfx, OptionErrorsAreTheStandardOnes) {
  EXPECT_THROW(dict_.createVariable({{"type", 1}, {"local", 0}}, person_), std::bad_variant_access);
  // A missing local flag fails in the same way as one of the wrong type.
  EXPECT_THROW(dict_.createVariable({{"type", std::string("integer")}}, person_), std::bad_variant_access);
  EXPECT_THROW(dict_.createVariable({{"type", std::string("integer")}, {"local", std::string("0")}}, person_),
               std::bad_variant_access);
  // Calling an empty std::function throws bad_function_call. An unknown type name ends there and
  // so does a missing one, while a type that is not a string is a variant error, as above.
  EXPECT_THROW(dict_.createVariable({{"type", std::string("date")}, {"local", 0}}, person_), std::bad_function_call);
  EXPECT_THROW(dict_.createVariable({{"local", 0}}, person_), std::bad_function_call);
}

TEST_F(Vbfx, CurrentValuesConvertByType) {
  auto* integer = make("integer");
  // Truncates toward zero: -2.9 becomes -2, where rounding down would give -3.
  integer->setReal(-2.9);
  EXPECT_EQ(integer->asInteger(), -2);
  EXPECT_EQ(integer->asDouble(), -2.0);
  integer->setReal(std::nan(""));
  EXPECT_EQ(integer->asInteger(), 0);
  // Above the 32-bit maximum of 2147483647, so the value has to be held in 64 bits.
  integer->setInteger(3000000000);
  EXPECT_EQ(integer->value(), vor::vor_variant(std::int64_t{3000000000}));
  EXPECT_EQ(integer->asString(), nullptr);

  auto* real = make("real");
  real->setReal(2.9);
  EXPECT_EQ(real->asInteger(), 2);
  EXPECT_EQ(real->value(), vor::vor_variant(2.9));
  real->setString("7");  // no effect on a number
  EXPECT_EQ(real->asReal(), 2.9);

  auto* boolean = make("boolean");
  // NaN is not equal to zero, so it counts as true here, although an integer variable turns it
  // into 0.
  boolean->setReal(std::nan(""));
  EXPECT_EQ(boolean->asInteger(), 1);
  boolean->setReal(0.0);
  EXPECT_EQ(boolean->asInteger(), 0);
  boolean->setInteger(-5);
  EXPECT_EQ(boolean->asReal(), 1.0);

  auto* text = make("string");
  EXPECT_STREQ(text->asString(), "");
  text->setString("ABC");
  // A text variable ignores this and keeps ABC. Read as a number it gives 0 through asInteger and
  // asReal, but asDouble throws, with empty brackets because the variable has no name.
  text->setInteger(5);
  EXPECT_STREQ(text->asString(), "ABC");
  EXPECT_EQ(text->asInteger(), 0);
  EXPECT_EQ(text->asReal(), 0.0);
  EXPECT_EQ(text->value(), vor::vor_variant(std::string("ABC")));
  EXPECT_EQ(errorOf([&] { text->asDouble(); }), "[] Invalid double value in variable");
}

// Without an open entity file nothing reads, and the answers say why.
TEST_F(Vbfx, ReadingNeedsAnOpenEntityFile) {
  auto* integer = make("integer");
  integer->setName("AGE");
  auto* text = make("string");
  auto* entity = dynamic_cast<TVorEntityInternalVbfx*>(person_);
  EXPECT_EQ(errorOf([&] { integer->open(); }), "Entity [PERSON] is not open to read column [age]");
  EXPECT_EQ(errorOf([&] { integer->next(); }), "Variable PERSON.AGE is not open");
  integer->seek(5);  // disarmed: nothing happens
  EXPECT_EQ(errorOf([&] { text->seek(1); }), "Entity [PERSON] is not open to read column []");
  EXPECT_EQ(errorOf([&] { text->write(); }), "Invalid writer for variable PERSON.");
  EXPECT_EQ(errorOf([&] { entity->positionOnParent(root_); }), "Entity [PERSON] has no record pointers: its parent's file was not open when [/] was opened");
  EXPECT_EQ(errorOf([&] { entity->columnAsString("x"); }), "Entity [PERSON] is not open to read column [x]");
  EXPECT_EQ(errorOf([&] { entity->columnAsInteger("x"); }), "TVorEntityInternalVbfx::columnAsInteger not implemented");
  EXPECT_EQ(errorOf([&] { entity->columnAsReal("x"); }), "TVorEntityInternalVbfx::columnAsReal not implemented");
  EXPECT_EQ(errorOf([&] { entity->openWrite(1); }), "Entity [PERSON]: the dictionary has no creation information to name its file");
  EXPECT_NO_THROW(entity->close());
  EXPECT_FALSE(entity->hasSdc());
}

TEST_F(Vbfx, CountsComeFromThePopulation) {
  auto* person = dynamic_cast<TVorEntityInternalVbfx*>(person_);
  auto* child = dynamic_cast<TVorEntityInternalVbfx*>(dict_.createEntity(person_));
  auto* grandchild = dynamic_cast<TVorEntityInternalVbfx*>(dict_.createEntity(child));
  dict_.createVirtualEntity(person_);
  // Every subset of 1, 10, 20 and 40 has its own sum, so a wrong total shows which entities were
  // counted.
  person->setPopulation(10);
  child->setPopulation(20);
  grandchild->setPopulation(40);
  auto* root = dynamic_cast<TVorEntityInternalVbfx*>(root_);
  root->setPopulation(1);
  EXPECT_EQ(root->recordCount(false), 1);
  // 1 + 10 + 20 + 40: true adds the descendants at all depths, and the virtual entity, given no
  // population, adds nothing.
  EXPECT_EQ(root->recordCount(true), 71);
  EXPECT_EQ(person->recordCount(true), 70);
  // The 50 below is PERSON's own 10 plus these 40. The child's 20 are left out, and PERSON counts
  // although the test never sets it active.
  grandchild->setActive(true);
  // An active grandchild counts even under an inactive child.
  EXPECT_EQ(person->activeRecordCount(true), 50);
  // This is 81, ten more than recordCount(true) gives at the root, so the two totals are not
  // interchangeable.
  EXPECT_EQ(dict_.getPopulation(true), 1 + 10 + 10 + 20 + 40);
}

}  // namespace
