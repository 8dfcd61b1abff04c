/*
 * Implements named, typed fields and the ordered schema made of them. Both constructors refuse
 * null pointers, which lets the comparison, lookup and printing code dereference types and fields
 * without checking. Lookup by name treats an ambiguous name like an absent one.
 */
#include "columnar/schema.h"

#include "columnar/exception.h"

namespace vor::col {

Field::Field(std::string name, std::shared_ptr<DataType> type, bool nullable)
    : name_(std::move(name)), type_(std::move(type)), nullable_(nullable) {
  // The message uses name_ because the name parameter has already been moved from.
  if (!type_) throw Exception("field '" + name_ + "' without a type");
}

// Only the non-nullable case is spelled out; a nullable field gets no suffix.
std::string Field::ToString() const { return name_ + ": " + type_->name() + (nullable_ ? "" : " not null"); }

bool Field::Equals(const Field& other) const {
  return name_ == other.name_ && type_->Equals(*other.type_) && nullable_ == other.nullable_;
}

std::shared_ptr<Field> field(std::string name, std::shared_ptr<DataType> type, bool nullable) {
  return std::make_shared<Field>(std::move(name), std::move(type), nullable);
}

Schema::Schema(FieldVector fields) : fields_(std::move(fields)) {
  for (const auto& f : fields_) {
    if (!f) throw Exception("schema with a missing field");
  }
}

const std::shared_ptr<Field>& Schema::field(int i) const {
  if (i < 0 || i >= num_fields()) {
    throw Exception("field " + std::to_string(i) + " outside a schema of " + std::to_string(num_fields()) + " fields");
  }
  return fields_[static_cast<size_t>(i)];
}

std::vector<std::string> Schema::field_names() const {
  std::vector<std::string> names;
  names.reserve(fields_.size());
  for (const auto& f : fields_) names.push_back(f->name());
  return names;
}

// Returns -1 both for an unknown name and for one that occurs twice: with fields a, b, a, looking
// up b gives 1 and a gives -1. The scan therefore can't stop at the first match.
int Schema::GetFieldIndex(const std::string& name) const {
  int found = -1;
  for (int i = 0; i < num_fields(); ++i) {
    if (fields_[static_cast<size_t>(i)]->name() == name) {
      if (found >= 0) return -1;
      found = i;
    }
  }
  return found;
}

std::shared_ptr<Field> Schema::GetFieldByName(const std::string& name) const {
  const int i = GetFieldIndex(name);
  return i < 0 ? nullptr : fields_[static_cast<size_t>(i)];
}

std::string Schema::ToString() const {
  std::string text;
  for (const auto& f : fields_) {
    // The newline goes before each field but the first, so the text doesn't end in one.
    if (!text.empty()) text += '\n';
    text += f->ToString();
  }
  return text;
}

// Order counts: the same fields in a different order make an unequal schema. The size check must
// come first, since the loop indexes both lists.
bool Schema::Equals(const Schema& other) const {
  if (fields_.size() != other.fields_.size()) return false;
  for (size_t i = 0; i < fields_.size(); ++i) {
    if (!fields_[i]->Equals(*other.fields_[i])) return false;
  }
  return true;
}

std::shared_ptr<Schema> schema(FieldVector fields) { return std::make_shared<Schema>(std::move(fields)); }

}  // namespace vor::col
