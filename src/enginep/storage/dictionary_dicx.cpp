// The legacy XML dictionary: reading the document into the dictionary model. All data is element
// content; elements are matched by exact name and unknown ones are skipped.
#include "storage/dictionary_dicx.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <variant>

#include "dictionary/json_dictionary.h"
#include "foundation/messages.h"
#include "storage/variable_dicx.h"
#include "storage/xml_library.h"
#include "vorengine/dicx.h"
#include "vorengine/entity_internal.h"
#include "vorengine/exception.h"
#include "vorengine/utils.h"
#include "vorengine/variable.h"
#include "vorengine/variant.h"

namespace fs = std::filesystem;

// Maps each datasetType code to a constructor call. The declared size matters only to chr, bin and
// pck; the four numeric types ignore it. Codes are matched exactly, so "CHR" finds no factory.
TVorDictionaryDicx::TVorDictionaryDicx() {
  factories_.emplace("chr", [](TVorEntity* e, std::int32_t size) { return new TVorVariableString(e, size); });
  factories_.emplace("bin", [](TVorEntity* e, std::int32_t size) { return new TVorVariableBin(e, size); });
  factories_.emplace("pck", [](TVorEntity* e, std::int32_t size) { return new TVorVariablePck(e, size); });
  factories_.emplace("int", [](TVorEntity* e, std::int32_t) { return new TVorVariableInt16(e); });
  factories_.emplace("lng", [](TVorEntity* e, std::int32_t) { return new TVorVariableInt32(e); });
  factories_.emplace("sng", [](TVorEntity* e, std::int32_t) { return new TVorVariableSingle(e); });
  factories_.emplace("dbl", [](TVorEntity* e, std::int32_t) { return new TVorVariableDouble(e); });
}

TVorDictionaryDicx::~TVorDictionaryDicx() { factories_.clear(); }

// A given parent is linked in both directions here. With a null parent the caller makes the links
// itself, as readEntity does for child entities.
TVorEntity* TVorDictionaryDicx::createEntity(TVorEntity* parent) {
  auto* entity = new TVorEntityInternal(this);
  if (parent != nullptr) {
    entity->setParent(parent);
    parent->addChild(entity);
  }
  return entity;
}

TVorEntity* TVorDictionaryDicx::createVirtualEntity(TVorEntity* parent) {
  auto* entity = new TVorEntityVirtual(this);
  if (parent != nullptr) {
    entity->setParent(parent);
    parent->addChild(entity);
  }
  return entity;
}

// The two entries must hold exactly std::string and std::int32_t, because std::get throws
// std::bad_variant_access for another alternative. That is why readVariable narrows its 64-bit
// size before it fills the options.
TVorVariable* TVorDictionaryDicx::createVariable(TVorVariableOptions options, TVorEntity* entity) {
  const std::string type = std::get<std::string>(options["datasetType"]);
  const std::int32_t size = std::get<std::int32_t>(options["datasetSize"]);
  const auto it = factories_.find(type);
  if (it == factories_.end()) throw vor::exception(fmt::format("Can't create variable with datasetType={}", type));
  return it->second(entity, size);
}

std::string TVorDictionaryDicx::toJson() {
  // The shared pointer only borrows this object: its empty deleter keeps the dictionary alive when
  // the temporary pointer goes away.
  return vor::dictionaryToJson(std::shared_ptr<TVorDictionary>(this, [](TVorDictionary*) {}));
}

namespace {

constexpr int kDictionaryNotFound = 99;  // SE_1003

// The node type is tested first because libxml2 gives text nodes a name too. The comparison is
// case-sensitive.
bool is(const xmlNode* node, const char* name) {
  return node->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

template <typename F>
void forEachElement(const xmlNode* parent, F f) {
  // Visits direct children only, in document order, so whitespace text and comments between
  // elements never reach the callback.
  for (const xmlNode* node = parent->children; node != nullptr; node = node->next) {
    if (node->type == XML_ELEMENT_NODE) f(node);
  }
}

// The element's character data (text and CDATA of it and its descendants). Entity references are
// never followed.
void appendText(const xmlNode* node, std::string& out) {
  // Pieces are joined in document order: a<b>x</b>c gives "axc". Nodes of other kinds, such as
  // comments, add nothing.
  for (const xmlNode* child = node->children; child != nullptr; child = child->next) {
    if ((child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) && child->content != nullptr) {
      out += reinterpret_cast<const char*>(child->content);
    } else if (child->type == XML_ELEMENT_NODE) {
      appendText(child, out);
    }
  }
}

// An empty element gives an empty string, so an empty name element still sets the name, to "".
std::string text(const xmlNode* node) {
  std::string out;
  appendText(node, out);
  return out;
}

// The contract of std::stoll, checked here so that its texts never depend on the library.
std::int64_t parseInteger(const std::string& value) {
  const char* p = value.data();
  const char* end = p + value.size();
  while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\v' || *p == '\f' || *p == '\r')) ++p;
  // std::from_chars accepts a minus but no plus, so one leading plus is skipped. It stays in place
  // before another sign or at the end of the text, which makes "+-5" and "+" invalid.
  if (p < end && *p == '+' && p + 1 < end && p[1] != '-' && p[1] != '+') ++p;
  std::int64_t result = 0;
  const auto [ptr, ec] = std::from_chars(p, end, result, 10);
  // Only a text without leading digits is refused; whatever follows the number is ignored, so "12
  // px" gives 12.
  if (ec == std::errc::invalid_argument || ptr == p) throw std::invalid_argument("invalid stoll argument");
  if (ec == std::errc::result_out_of_range) throw std::out_of_range("stoll argument out of range");
  return result;
}

double parseReal(const std::string& value) { return vor::variant_to_double(value); }

// Elements are applied as they come, so of a repeated one the last wins.
void readGeneral(const xmlNode* general, TVorDictionary& dictionary) {
  forEachElement(general, [&](const xmlNode* node) {
    if (is(node, "typeType")) dictionary.setType(text(node));
    else if (is(node, "name")) dictionary.setName(text(node));
    else if (is(node, "label")) dictionary.setLabel(text(node));
    else if (is(node, "author")) dictionary.setAuthor(text(node));
    else if (is(node, "created")) dictionary.setCreated(text(node));
    else if (is(node, "updated")) dictionary.setUpdated(text(node));
  });
}

// The pair is recognised by position, not by name: the first child element is the value, the
// second the label, and further ones are ignored.
void readValueLabels(const xmlNode* labels, TVorVariable& variable) {
  forEachElement(labels, [&](const xmlNode* element) {
    const xmlNode* value = nullptr;
    const xmlNode* label = nullptr;
    forEachElement(element, [&](const xmlNode* child) {
      if (value == nullptr) value = child;
      else if (label == nullptr) label = child;
    });
    // A pair without its label says nothing.
    if (value != nullptr && label != nullptr) variable.addValueLabel(text(value), text(label));
  });
}

// Works in two passes, since the object can be created only once its type is known: the first pass
// reads varDicChoice and creates the variable, the second fills in its properties. The choice may
// therefore stand anywhere among the other elements. Until the release at the end the unique_ptr
// owns the variable, so a number that fails to parse does not leak it.
TVorVariable* readVariable(const xmlNode* element, TVorEntity* entity) {
  std::unique_ptr<TVorVariable> variable;
  // Checked before it is narrowed, once the variable has its name.
  std::int64_t declaredSize = 0;
  forEachElement(element, [&](const xmlNode* choice) {
    if (!is(choice, "varDicChoice")) return;
    std::string type;
    forEachElement(choice, [&](const xmlNode* node) {
      if (is(node, "datasetType")) type = text(node);
      else if (is(node, "datasetSize")) declaredSize = parseInteger(text(node));
    });
    // Clamping keeps the cast from wrapping: -5 becomes 0 and 3000000000 becomes 2147483647. The
    // declared value is kept unclamped for the range check after the second pass.
    const auto size = static_cast<std::int32_t>(std::clamp<std::int64_t>(declaredSize, 0, INT32_MAX));
    TVorVariableOptions options{{"type", std::int32_t{1}}, {"datasetType", type}, {"datasetSize", size}};
    // With several choices the last one stands; reset deletes the variable made for the one
    // before.
    variable.reset(entity->dictionary()->createVariable(std::move(options), entity));
  });
  if (!variable) throw vor::exception("Can't create variable");
  forEachElement(element, [&](const xmlNode* node) {
    if (is(node, "name")) variable->setName(text(node));
    else if (is(node, "alias")) variable->setAlias(text(node));
    else if (is(node, "label")) variable->setLabel(text(node));
    else if (is(node, "group")) variable->setGroup(text(node));
    else if (is(node, "filename")) variable->setFileName(text(node));
    else if (is(node, "documentation")) variable->setDocumentation(text(node));
    else if (is(node, "notappl")) variable->setNotapp(parseReal(text(node)));
    else if (is(node, "missing")) variable->setMissing(parseReal(text(node)));
    else if (is(node, "tag")) variable->setTag(static_cast<std::int32_t>(parseInteger(text(node))));
    else if (is(node, "valueLabels")) readValueLabels(node, *variable);
  });
  // Zero passes, which is also the value when no datasetSize was given. 2147483647 is the largest
  // size accepted.
  if (declaredSize < 0 || declaredSize > INT32_MAX) {
    throw vor::exception(fmt::format("Invalid size {} of variable {}", declaredSize, variable->fullName()));
  }
  return variable.release();
}

// Looks ahead through the element, because the class of the entity must be chosen before its
// content is read. The last isVirtual decides, and only the exact text "true" counts; "1" or "
// true" does not.
bool declaresVirtual(const xmlNode* element) {
  std::string last;
  forEachElement(element, [&](const xmlNode* node) {
    if (is(node, "isVirtual")) last = text(node);
  });
  return last == "true";
}

// Fills the entity in one pass in document order and calls itself for nested entities. The names
// in refCode, refLabel and weightVar are compared as each variable is read, so they act on the
// variables that come after them.
void readEntity(const xmlNode* element, TVorEntity* entity) {
  std::string refCode;
  std::string refLabel;
  std::string weightVar;
  forEachElement(element, [&](const xmlNode* node) {
    if (is(node, "name")) entity->setName(text(node));
    else if (is(node, "alias")) entity->setAlias(text(node));
    else if (is(node, "label")) entity->setLabel(text(node));
    else if (is(node, "filename")) entity->setFileName(text(node));
    else if (is(node, "documentation")) entity->setDocumentation(text(node));
    else if (is(node, "selectable")) entity->setSelectable(text(node) == "true");
    else if (is(node, "refCode")) refCode = text(node);
    else if (is(node, "refLabel")) refLabel = text(node);
    else if (is(node, "weightVar")) weightVar = text(node);
    else if (is(node, "variable")) {
      TVorVariable* variable = readVariable(node, entity);
      entity->addVariable(variable);
      // One role per variable: code before label before weight.
      const std::string& name = variable->name();
      // If refCode and refLabel both say ID, the variable ID becomes the code variable only. The
      // empty checks keep a variable without a name from matching a reference that was not given.
      if (!refCode.empty() && name == refCode) entity->setCodeVar(variable);
      else if (!refLabel.empty() && name == refLabel) entity->setLabelVar(variable);
      else if (!weightVar.empty() && name == weightVar) entity->setWeightVar(variable);
    } else if (is(node, "entity")) {
      TVorDictionary* dictionary = entity->dictionary();
      TVorEntity* child =
          declaresVirtual(node) ? dictionary->createVirtualEntity(nullptr) : dictionary->createEntity(nullptr);
      // A virtual entity gives up the file name read so far as soon as it gets a child entity.
      if (entity->isVirtual()) entity->setFileName("");
      // The child was created with a null parent, so the link is made once, here. It precedes the
      // recursion so that the child already has its parent while its own content is read.
      entity->addChild(child);
      child->setParent(entity);
      readEntity(node, child);
    }
  });
}

}  // namespace

namespace vor {

// Returns an empty pointer when the schema check fails, but throws when the file is missing or
// cannot be parsed. A null context skips the schema check. With owned false the returned pointer
// never deletes the dictionary, so whoever receives it must arrange for that.
std::shared_ptr<TVorDictionary> readDictionaryXml(const std::string& path, _validation_context* context, bool owned) {
  if (!fs::exists(fs::path(path))) throw errorException(kDictionaryNotFound, path);
  if (context != nullptr) {
    validateXmlSchemaFile(path.c_str(), dicxSchemaPath(), context);
    if (!context->valid()) return {};
  }
  // No DTD, no entity substitution, no network.
  const XmlLibrary& xml = vor::xml();
  xmlDocPtr document =
      xml.readFile(path.c_str(), "UTF-8", XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (document == nullptr) throw vor::exception("Failed to parse " + path);
  // Frees the parsed tree on every way out, exceptions included. The dictionary does not point
  // into the tree, because text() copies what it reads.
  std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> guard(document, xml.freeDoc);

  auto* raw = new TVorDictionaryDicx();
  std::shared_ptr<TVorDictionary> dictionary =
      owned ? std::shared_ptr<TVorDictionary>(raw) : std::shared_ptr<TVorDictionary>(raw, [](TVorDictionary*) {});
  // A dictionary the caller never receives is freed here whatever owned says.
  std::unique_ptr<TVorDictionary> pending(owned ? nullptr : raw);
  dictionary->setFileName(path);
  dictionary->setFilePath(dirnameOf(path));

  const xmlNode* top = xml.docGetRootElement(document);
  // The name of the top element is not checked; only its general and root children are read.
  if (top != nullptr) {
    forEachElement(top, [&](const xmlNode* node) {
      if (is(node, "general")) {
        readGeneral(node, *dictionary);
      } else if (is(node, "root")) {
        // Held by a unique_ptr so that an exception while reading frees the unfinished root; the
        // dictionary receives it only once it is complete. isVirtual is not consulted here, so the
        // root is created as an ordinary entity.
        std::unique_ptr<TVorEntity> root(dictionary->createEntity(nullptr));
        readEntity(node, root.get());
        dictionary->setRoot(std::shared_ptr<TVorEntity>(root.release()));
      }
    });
  }
  // Reading has succeeded, so the guard lets go and a dictionary that is not owned survives the
  // return.
  static_cast<void>(pending.release());
  return dictionary;
}

}  // namespace vor
