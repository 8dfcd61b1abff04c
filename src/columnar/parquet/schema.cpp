/*
 * Builds the nodes of a Parquet schema and flattens a root group into column descriptors. The Make
 * functions check what a node can know by itself; SchemaDescriptor::Init then checks the tree as a
 * whole and accepts only a flat list of required or optional primitive fields. Each field becomes
 * one leaf, so a column's index is its position in the root group.
 */
#include "columnar/parquet/schema.h"

#include <fmt/format.h>

#include "columnar/parquet/exception.h"

namespace vor::pq {

namespace schema {

PrimitiveNode::PrimitiveNode(const std::string& name, Repetition::type repetition, Type::type type,
                             ConvertedType::type converted_type, int length, int field_id)
    : Node(PRIMITIVE, name, repetition, converted_type, field_id), physical_type_(type),
      type_length_(length) {}

// Precision and scale are accepted but ignored, and length is stored without a check against the
// type.
NodePtr PrimitiveNode::Make(const std::string& name, Repetition::type repetition, Type::type type,
                            ConvertedType::type converted_type, int length, int /*precision*/,
                            int /*scale*/, int field_id) {
  if (converted_type == ConvertedType::UTF8 && type != Type::BYTE_ARRAY) {
    throw ParquetException(fmt::format("column '{}': UTF8 annotates BYTE_ARRAY only, not {}", name,
                                       TypeToString(type)));
  }
  return std::make_shared<PrimitiveNode>(name, repetition, type, converted_type, length, field_id);
}

GroupNode::GroupNode(const std::string& name, Repetition::type repetition, const NodeVector& fields,
                     ConvertedType::type converted_type, int field_id)
    : Node(GROUP, name, repetition, converted_type, field_id), fields_(fields) {}

NodePtr GroupNode::Make(const std::string& name, Repetition::type repetition, const NodeVector& fields,
                        ConvertedType::type converted_type, int field_id) {
  for (const auto& f : fields) {
    // Init dereferences each field without a null test of its own, so a null has to be stopped
    // here.
    if (!f) throw ParquetException(fmt::format("group '{}': null field", name));
  }
  return std::make_shared<GroupNode>(name, repetition, fields, converted_type, field_id);
}

}  // namespace schema

// Works on locals and assigns the members only after every field has passed, so a schema that is
// rejected leaves the descriptor as it was.
void SchemaDescriptor::Init(schema::NodePtr root) {
  if (!root || !root->is_group()) throw ParquetException("schema root must be a group");
  auto group = std::static_pointer_cast<const schema::GroupNode>(root);
  if (group->repetition() == Repetition::REPEATED) {
    throw ParquetException("schema root must not be repeated");
  }
  std::vector<ColumnDescriptor> leaves;
  for (int i = 0; i < group->field_count(); ++i) {
    const auto& field = group->field(i);
    if (!field->is_primitive()) {
      throw ParquetException(fmt::format("column '{}': nested groups are not supported", field->name()));
    }
    if (field->repetition() != Repetition::REQUIRED && field->repetition() != Repetition::OPTIONAL) {
      throw ParquetException(fmt::format("column '{}': only REQUIRED and OPTIONAL columns are supported",
                                         field->name()));
    }
    // With no nesting or repetition, the maximum definition level is just 1 for an optional column
    // and 0 for a required one. Readers take a level above 0 to mean that the column can hold
    // nulls.
    leaves.emplace_back(std::static_pointer_cast<const schema::PrimitiveNode>(field),
                        field->is_optional() ? 1 : 0);
  }
  root_ = std::move(root);
  group_ = std::move(group);
  leaves_ = std::move(leaves);
}

// Scans in column order, so the first of several columns with the same name wins; -1 means that
// none matches.
int SchemaDescriptor::ColumnIndex(const std::string& name) const {
  for (size_t i = 0; i < leaves_.size(); ++i) {
    if (leaves_[i].name() == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace vor::pq
