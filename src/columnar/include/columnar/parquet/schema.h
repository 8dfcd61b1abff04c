/*
 * Describes the columns of a Parquet file, first as a tree of nodes and then as a flat list of
 * leaves. Callers build primitive nodes, put them into a group node as the root, and pass that to
 * SchemaDescriptor::Init, which has to run before the descriptor is asked for columns or its name.
 * Nodes are held through shared pointers and have no setters, so a tree can be shared between
 * descriptors.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "columnar/parquet/types.h"

namespace vor::pq {

namespace schema {

class Node;
using NodePtr = std::shared_ptr<Node>;
using NodeVector = std::vector<NodePtr>;

// One element of a file schema: a group (the root) or a primitive leaf.
class Node {
 public:
  // Tells the two subclasses apart without a dynamic_cast; each node gets its value at
  // construction and keeps it.
  enum type { PRIMITIVE, GROUP };
  virtual ~Node() = default;

  const std::string& name() const { return name_; }
  Repetition::type repetition() const { return repetition_; }
  ConvertedType::type converted_type() const { return converted_type_; }
  int field_id() const { return field_id_; }
  bool is_primitive() const { return node_type_ == PRIMITIVE; }
  bool is_group() const { return node_type_ == GROUP; }
  // Not the opposite of is_required(): for a REPEATED node both return false.
  bool is_optional() const { return repetition_ == Repetition::OPTIONAL; }
  bool is_required() const { return repetition_ == Repetition::REQUIRED; }

 protected:
  // Protected, so that a node can only come into being as part of a subclass object.
  Node(type node_type, std::string name, Repetition::type repetition, ConvertedType::type converted,
       int field_id)
      : node_type_(node_type), name_(std::move(name)), repetition_(repetition),
        converted_type_(converted), field_id_(field_id) {}

 private:
  type node_type_;
  std::string name_;
  Repetition::type repetition_;
  ConvertedType::type converted_type_;
  int field_id_;
};

class PrimitiveNode : public Node {
 public:
  static NodePtr Make(const std::string& name, Repetition::type repetition, Type::type type,
                      ConvertedType::type converted_type = ConvertedType::NONE, int length = -1,
                      int precision = -1, int scale = -1, int field_id = -1);

  Type::type physical_type() const { return physical_type_; }
  int type_length() const { return type_length_; }

  PrimitiveNode(const std::string& name, Repetition::type repetition, Type::type type,
                ConvertedType::type converted_type, int length, int field_id);

 private:
  Type::type physical_type_;
  int type_length_;
};

class GroupNode : public Node {
 public:
  static NodePtr Make(const std::string& name, Repetition::type repetition, const NodeVector& fields,
                      ConvertedType::type converted_type = ConvertedType::NONE, int field_id = -1);

  int field_count() const { return static_cast<int>(fields_.size()); }
  // A bad index throws std::out_of_range, a negative one too: cast to size_t, -1 becomes the
  // largest value and fails the check in at().
  const NodePtr& field(int i) const { return fields_.at(static_cast<size_t>(i)); }

  GroupNode(const std::string& name, Repetition::type repetition, const NodeVector& fields,
            ConvertedType::type converted_type, int field_id);

 private:
  NodeVector fields_;
};

}  // namespace schema

// A leaf column with its levels. Only flat schemas exist here: the path is the leaf's name.
class ColumnDescriptor {
 public:
  // In a flat schema the maximum definition level is 0 for a REQUIRED leaf and 1 for an OPTIONAL
  // one, where level 0 marks a null and level 1 a value.
  ColumnDescriptor(std::shared_ptr<const schema::PrimitiveNode> node, int16_t max_definition_level)
      : node_(std::move(node)), max_definition_level_(max_definition_level) {}

  const std::string& name() const { return node_->name(); }
  Type::type physical_type() const { return node_->physical_type(); }
  ConvertedType::type converted_type() const { return node_->converted_type(); }
  int16_t max_definition_level() const { return max_definition_level_; }
  // Constant because only a REPEATED field on the path would raise it, and such fields are
  // refused.
  int16_t max_repetition_level() const { return 0; }
  const schema::PrimitiveNode* schema_node() const { return node_.get(); }
  std::string ToDotString() const { return node_->name(); }

 private:
  std::shared_ptr<const schema::PrimitiveNode> node_;
  int16_t max_definition_level_;
};

// The leaves of a schema root. Refuses what this library does not write or read: nested groups,
// repeated fields and physical types other than BOOLEAN, INT32, INT64, DOUBLE and BYTE_ARRAY.
class SchemaDescriptor {
 public:
  void Init(schema::NodePtr root);

  int num_columns() const { return static_cast<int>(leaves_.size()); }
  // The pointer leads into leaves_, so it is valid only while this descriptor lives and is not
  // initialised again. An index out of range, negative ones included, throws std::out_of_range.
  const ColumnDescriptor* Column(int i) const { return &leaves_.at(static_cast<size_t>(i)); }
  int ColumnIndex(const std::string& name) const;  // -1 when absent
  const schema::GroupNode* group_node() const { return group_.get(); }
  const schema::NodePtr& schema_root() const { return root_; }
  // Needs Init first: group_ is null in a fresh descriptor and is dereferenced here without a
  // check.
  const std::string& name() const { return group_->name(); }

 private:
  schema::NodePtr root_;
  std::shared_ptr<const schema::GroupNode> group_;
  // Held by value, so a copied SchemaDescriptor has its own elements and pointers from Column() on
  // the original do not point into the copy.
  std::vector<ColumnDescriptor> leaves_;
};

}  // namespace vor::pq
