// Reading legacy XML dictionaries: the general block, entity and variable rules, value labels,
// numbers, data-set types, failures, and documents that try to reach outside.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "scratch_dir.h"
#include "storage/dictionary_dicx.h"
#include "storage/variable_dicx.h"
#include "vorengine/dicx.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/entity.h"
#include "vorengine/entity_internal.h"
#include "vorengine/exception.h"
#include "vorengine/messages.h"
#include "vorengine/variable.h"

namespace {

// Composes small XML dictionaries from pieces of text, reads them, and checks the objects that
// come out or the message of the exception. variable() and document() build the text, with the
// tested elements slotted between fixed ones; read() writes it to a scratch folder and loads it,
// and failure() turns an exception into its text. Entities and variables are reached as raw
// pointers into the dictionary, so the dictionary must stay alive while they are used. The column
// files named in the XML are not created, as no test here opens a variable.
std::string variable(const std::string& name, const std::string& extra = "", const std::string& type = "lng",
                     const std::string& size = "4") {
  return "<variable><name>" + name + "</name>" + extra + "<filename>" + name + ".col</filename><varDicChoice>" +
         "<datasetType>" + type + "</datasetType><datasetSize>" + size + "</datasetSize></varDicChoice></variable>";
}

// A document whose root holds the given content after its name.
std::string document(const std::string& rootContent, const std::string& top = "vorDictionary_XML") {
  // GeneralBlockAndFilePaths compares against these fixed general values, so a change here needs
  // the same change there.
  return "<?xml version=\"1.0\"?><" + top +
         "><general><typeType>DICX</typeType><name>Test</name><label>A test</label><author>me</author>"
         "<created>20240101</created><updated>20240202</updated><version><major>1</major><minor>2</minor>"
         "<revision>3</revision><construction>4</construction></version></general>"
         "<dataset><anything/></dataset><root><name>ROOT</name>" +
         rootContent + "</root></" + top + ">";
}

class DicxReader : public ::testing::Test {
 protected:
  DicxReader() { vor::init_error_table(); }
  std::shared_ptr<TVorDictionary> read(const std::string& xml) {
    // The null context means no schema validation, which lets tests load content the schema
    // refuses, such as a selectable of TRUE. The last argument makes the returned pointer own the
    // dictionary. Each call overwrites test.dicx.
    return vor::readDictionaryXml(dir_.write("test.dicx", xml), nullptr, true);
  }
  // Returns a text of its own when reading succeeds, so a missing exception shows up as a failed
  // comparison. Catching the standard base class means that the message is compared but not the
  // exception's type.
  std::string failure(const std::string& xml) {
    try {
      read(xml);
    } catch (const std::exception& e) {
      return e.what();
    }
    return "no failure";
  }
  ScratchDir dir_;
};

TEST_F(DicxReader, GeneralBlockAndFilePaths) {
  const auto d = read(document("<filename>r.ptr</filename>"));
  EXPECT_EQ(d->type(), "DICX");
  EXPECT_EQ(d->name(), "Test");
  EXPECT_EQ(d->label(), "A test");
  EXPECT_EQ(d->author(), "me");
  EXPECT_EQ(d->created(), "20240101");
  EXPECT_EQ(d->updated(), "20240202");
  EXPECT_EQ(d->fileName(), dir_.path() + "/test.dicx");
  // The folder alone, with no closing slash.
  EXPECT_EQ(d->filePath(), dir_.path());
  EXPECT_EQ(d->root()->name(), "ROOT");
  EXPECT_EQ(d->root()->fileName(), "r.ptr");
  // Any document element serves.
  EXPECT_EQ(read(document("", "other"))->root()->name(), "ROOT");
}

// The content goes inside a single entity. An empty code, label or weight means that the role must
// stay unset.
struct RoleCase {
  const char* what;
  std::string content;
  const char* code;
  const char* label;
  const char* weight;
};

TEST_F(DicxReader, VariableRolesFollowTheirReferencesInDocumentOrder) {
  // A reference acts on variables that come after it, so a refCode placed behind its variable has
  // no effect. A variable takes one role at most: A, named by all three elements, becomes the code
  // variable and leaves label and weight empty. Of two weightVar elements the last one counts, so
  // B gets the weight although A is read first.
  const std::vector<RoleCase> cases = {
      {"refCode before its variable", "<refCode>A</refCode>" + variable("A"), "A", "", ""},
      {"refCode after its variable", variable("A") + "<refCode>A</refCode>", "", "", ""},
      {"code over label over weight", "<refCode>A</refCode><refLabel>A</refLabel><weightVar>A</weightVar>" + variable("A"),
       "A", "", ""},
      {"label over weight", "<refLabel>B</refLabel><weightVar>B</weightVar>" + variable("B"), "", "B", ""},
      {"a later reference replaces", "<weightVar>A</weightVar><weightVar>B</weightVar>" + variable("A") + variable("B"),
       "", "", "B"},
      {"names compare with case", "<refCode>a</refCode>" + variable("A"), "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto d = read(document("<entity><name>E</name>" + c.content + "</entity>"));
    TVorEntity* e = d->root()->children().at(0);
    // Maps an unset role to an empty string, so that it can be compared with the table without
    // following a null pointer.
    const auto nameOf = [](TVorVariable* v) { return v != nullptr ? v->name() : std::string(); };
    EXPECT_EQ(nameOf(e->codeVar()), c.code);
    EXPECT_EQ(nameOf(e->labelVar()), c.label);
    EXPECT_EQ(nameOf(e->weightVar()), c.weight);
  }
}

TEST_F(DicxReader, EntityFlagsAndVirtualChildren) {
  // A holds V and K, and V holds W. V states isVirtual twice, false and then true, and must end up
  // virtual. B and C spell their flags TRUE or 1, and unlike lowercase true these leave the flag
  // unset.
  const auto d = read(document(
      "<entity><name>A</name><selectable>true</selectable><filename>a.ptr</filename>"
      "<entity><name>V</name><isVirtual>false</isVirtual><isVirtual>true</isVirtual><filename>v.ptr</filename>"
      "<entity><name>W</name><filename>w.ptr</filename></entity></entity>"
      "<entity><name>K</name><isVirtual>true</isVirtual><filename>k.ptr</filename></entity></entity>"
      "<entity><name>B</name><selectable>TRUE</selectable></entity>"
      "<entity><name>C</name><selectable>1</selectable><isVirtual>TRUE</isVirtual></entity>"));
  TVorEntity* a = d->findEntity("A");
  EXPECT_TRUE(a->selectable());
  EXPECT_FALSE(d->findEntity("B")->selectable());
  EXPECT_FALSE(d->findEntity("C")->selectable());
  EXPECT_FALSE(d->findEntity("C")->isVirtual());
  TVorEntity* v = d->findEntity("V");
  // A virtual entity has a class of its own, so the cast is checked here as well as the flag on K.
  // Its parent link must be the same as for a plain child.
  ASSERT_NE(dynamic_cast<TVorEntityVirtual*>(v), nullptr);
  EXPECT_EQ(v->parent(), a);
  // A virtual parent loses its file name once it reads a child entity; one without children keeps it.
  EXPECT_EQ(v->fileName(), "");
  EXPECT_EQ(d->findEntity("K")->fileName(), "k.ptr");
  EXPECT_TRUE(d->findEntity("K")->isVirtual());
  EXPECT_EQ(d->findEntity("W")->parent(), v);
  EXPECT_FALSE(d->findEntity("W")->isVirtual());
}

TEST_F(DicxReader, VariablePropertiesLabelsAndNumbers) {
  // The missing value has blanks in front and a word behind; the number is read from the front,
  // giving 9. Of the value labels, value 1 comes twice and keeps its first label, value 2 has no
  // label and is left out, and value 3 is read although its elements are called v and l. That
  // leaves two labels.
  const auto d = read(document(
      "<entity><name>E</name>" +
      variable("A",
               "<alias>AA</alias><label>The A</label><group>G</group><varType>STRING</varType>"
               "<range><rangeItemType>1</rangeItemType><rangeMin>0</rangeMin><rangeMax>9</rangeMax></range>"
               "<notappl>8</notappl><missing>  9 word</missing><documentation>doc</documentation><tag>12</tag>"
               "<valueLabels><valueLabelElement><value>1</value><label>one</label></valueLabelElement>"
               "<valueLabelElement><value>1</value><label>again</label></valueLabelElement>"
               "<valueLabelElement><value>2</value></valueLabelElement>"
               "<valueLabelElement><v>3</v><l>three</l></valueLabelElement></valueLabels>",
               "PCK", "3") +
      "</entity>"));
  // Found by its alias, while name() still gives A.
  TVorVariable* a = d->findVariable("AA");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->name(), "A");
  EXPECT_EQ(a->label(), "The A");
  EXPECT_EQ(a->group(), "G");
  EXPECT_EQ(a->documentation(), "doc");
  EXPECT_EQ(a->tag(), 12);
  EXPECT_EQ(a->notapp(), 8.0);
  EXPECT_EQ(a->missing(), 9.0);
  EXPECT_EQ(a->fileName(), "A.col");
  EXPECT_EQ(a->size(), 3);
  // The type follows the layout, whatever varType says.
  EXPECT_EQ(a->type(), VAR_TYPE_INTEGER);
  EXPECT_NE(dynamic_cast<TVorVariablePck*>(a), nullptr);
  ASSERT_EQ(a->valueLabels().size(), 2u);
  EXPECT_EQ(a->valueLabel(std::string("1")), "one");
  EXPECT_EQ(a->valueLabel(std::string("3")), "three");
}

TEST_F(DicxReader, DataSetTypesSelectTheirClass) {
  // The layout name matches in any case. The document states size 4 each time, yet INT gives 2 and
  // dBl gives 8, so these fixed-width layouts set their own size while CHR keeps the stated one.
  // The pck check also rules out the bin class, because a cast alone would accept a derived class.
  const std::vector<std::pair<const char*, std::function<bool(TVorVariable*)>>> cases = {
      {"CHR", [](TVorVariable* v) { return dynamic_cast<TVorVariableString*>(v) != nullptr && v->size() == 4; }},
      {"Bin", [](TVorVariable* v) { return dynamic_cast<TVorVariableBin*>(v) != nullptr; }},
      {"pck", [](TVorVariable* v) { return dynamic_cast<TVorVariablePck*>(v) != nullptr && !dynamic_cast<TVorVariableBin*>(v); }},
      {"INT", [](TVorVariable* v) { return dynamic_cast<TVorVariableInt16*>(v) != nullptr && v->size() == 2; }},
      {"lng", [](TVorVariable* v) { return dynamic_cast<TVorVariableInt32*>(v) != nullptr && v->size() == 4; }},
      {"sng", [](TVorVariable* v) { return dynamic_cast<TVorVariableSingle*>(v) != nullptr && v->type() == VAR_TYPE_REAL; }},
      {"dBl", [](TVorVariable* v) { return dynamic_cast<TVorVariableDouble*>(v) != nullptr && v->size() == 8; }},
  };
  for (const auto& [type, check] : cases) {
    const auto d = read(document("<entity><name>E</name>" + variable("A", "", type) + "</entity>"));
    EXPECT_TRUE(check(d->findVariable("A"))) << type;
  }
}

TEST_F(DicxReader, FailuresNameTheirCause) {
  const auto entity = [](const std::string& v) { return document("<entity><name>E</name>" + v + "</entity>"); };
  // Numbers fail in two ways: unreadable, as abc, or out of range, as 1e999 for a double. The size
  // 2147483648 is one above the largest 32-bit integer; narrowed first, it would typically wrap to
  // a negative number and the message would show that instead. A variable with no varDicChoice
  // gets the shorter message, while an empty datasetType still gets the longer one.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {entity(variable("A", "<missing>abc</missing>")), "invalid stod argument"},
      {entity(variable("A", "<notappl>1e999</notappl>")), "stod argument out of range"},
      {entity(variable("A", "", "lng", "x")), "invalid stoll argument"},
      {entity(variable("A", "", "lng", "99999999999999999999")), "stoll argument out of range"},
      // Sizes are checked before they are narrowed to 32 bits.
      {entity(variable("A", "", "pck", "2147483648")), "Invalid size 2147483648 of variable E.A"},
      {entity(variable("A", "", "chr", "-1")), "Invalid size -1 of variable E.A"},
      {entity(variable("A", "<tag>t</tag>")), "invalid stoll argument"},
      {entity(variable("A", "", "uni")), "Can't create variable with datasetType=uni"},
      {entity(variable("A", "", "")), "Can't create variable with datasetType="},
      {entity("<variable><name>A</name></variable>"), "Can't create variable"},
      {entity("<variable/>"), "Can't create variable"},
      {"<vorDictionary_XML><root>", "Failed to parse " + dir_.path() + "/test.dicx"},
  };
  for (const auto& [xml, text] : cases) EXPECT_EQ(failure(xml), text) << xml;
  try {
    // Called directly, because failure() would write the file before reading it.
    vor::readDictionaryXml(dir_.path() + "/none.dicx", nullptr, true);
    FAIL();
  } catch (const vor::exception& e) {
    EXPECT_EQ(std::string(e.what()), "dictionary file [" + dir_.path() + "/none.dicx] not found");
  }
}

TEST_F(DicxReader, EntitiesOfTheDocumentAreNeverExpanded) {
  // The file really exists, so its text staying out of the label cannot be put down to a missing
  // target.
  const std::string secret = dir_.write("secret.txt", "TOP-SECRET");
  // A DOCTYPE must stand between the XML declaration and the document element, so the declaration
  // is cut from the text of document() and written in front again. The label refers to one entity
  // backed by the file and one with inline text.
  const std::string xml = "<?xml version=\"1.0\"?><!DOCTYPE vorDictionary_XML [<!ENTITY ext SYSTEM \"file://" + secret +
                          "\"><!ENTITY inner \"INNER\">]>" +
                          document("<label>a&ext;b&inner;c</label>").substr(std::string("<?xml version=\"1.0\"?>").size());
  const auto d = read(xml);
  // Checks only that the file's text is absent; what the label holds in place of the references is
  // left open.
  EXPECT_EQ(d->root()->label().find("TOP-SECRET"), std::string::npos) << d->root()->label();
}

TEST_F(DicxReader, ReadDictionaryOpensLegacyDictionariesWithoutChecks) {
  // Breaks the schema (selectable "yes") but reads.
  const std::string path = dir_.write("Upper.DICX", document("<entity><name>E</name><selectable>yes</selectable></entity>"));
  _validation_context context;
  // A context is passed and yet stays empty: unlike readDictionaryXml(), this call does not report
  // schema errors for a legacy file.
  auto d = vor::readDictionary(path, &context, true);
  ASSERT_NE(d, nullptr);
  EXPECT_NE(dynamic_cast<TVorDictionaryDicx*>(d.get()), nullptr);
  EXPECT_TRUE(context.errors().empty());
  EXPECT_TRUE(context.warnings().empty());
  // Not owned: the caller frees it.
  auto loose = vor::readDictionaryXml(path, nullptr, false);
  TVorDictionary* raw = loose.get();
  // Drops the last shared pointer without deleting the dictionary, so raw stays valid until the
  // delete below.
  loose.reset();
  EXPECT_EQ(raw->root()->name(), "ROOT");
  delete raw;
  // A legacy dictionary is not saved.
  EXPECT_THROW(vor::saveDictionary(d, dir_.path() + "/x.vxdb"), vor::exception);
}

}  // namespace
