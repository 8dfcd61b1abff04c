/*
 * Defines the value types a column can have, as small classes over a common base that stores a
 * type id. Code that knows the type only at run time goes through DataType and its id, name and
 * bit width, while templates read the static type_id and type_name() of a concrete class without
 * an instance. Instances cannot be copied and are passed around as shared pointers.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vor::col {

// Type ids: plain enumerators, so two columns' types compare with ==.
struct Type {
  // These numbers are not those of the Parquet physical types: INT32 is 2 here and 1 there, DOUBLE
  // is 4 here and 5 there. Convert by name, never by a cast. No id is 0, so a zeroed value matches
  // no type.
  enum type : int {
    BOOL = 1,
    INT32 = 2,
    INT64 = 3,
    DOUBLE = 4,
    STRING = 5,
    BINARY = 6,
  };
};

class DataType {
 public:
  virtual ~DataType() = default;
  DataType(const DataType&) = delete;
  DataType& operator=(const DataType&) = delete;

  Type::type id() const { return id_; }
  // "bool", "int32", "int64", "double", "string" or "binary".
  virtual std::string name() const = 0;
  std::string ToString() const { return name(); }
  // The id alone decides, which is enough as long as no type carries parameters; one with, say, a
  // unit or a precision would need more compared here.
  bool Equals(const DataType& other) const { return id_ == other.id_; }
  // Width of one value in bits for fixed-width types; -1 for variable-width ones.
  virtual int bit_width() const = 0;

 protected:
  explicit DataType(Type::type id) : id_(id) {}

 private:
  Type::type id_;
};

// Compares the types themselves. Applied to two shared_ptr<DataType>, == compares addresses
// instead, so dereference them first.
inline bool operator==(const DataType& a, const DataType& b) { return a.Equals(b); }

class BooleanType final : public DataType {
 public:
  using c_type = bool;
  static constexpr Type::type type_id = Type::BOOL;
  static constexpr const char* type_name() { return "bool"; }
  BooleanType() : DataType(type_id) {}
  std::string name() const override { return type_name(); }
  // One bit, not one byte: sizes worked out from it have to round up, as 10 values make 10 bits
  // and so need 2 bytes.
  int bit_width() const override { return 1; }
};

class Int32Type final : public DataType {
 public:
  using c_type = int32_t;
  static constexpr Type::type type_id = Type::INT32;
  static constexpr const char* type_name() { return "int32"; }
  Int32Type() : DataType(type_id) {}
  std::string name() const override { return type_name(); }
  int bit_width() const override { return 32; }
};

class Int64Type final : public DataType {
 public:
  using c_type = int64_t;
  static constexpr Type::type type_id = Type::INT64;
  static constexpr const char* type_name() { return "int64"; }
  Int64Type() : DataType(type_id) {}
  std::string name() const override { return type_name(); }
  int bit_width() const override { return 64; }
};

class DoubleType final : public DataType {
 public:
  using c_type = double;
  static constexpr Type::type type_id = Type::DOUBLE;
  static constexpr const char* type_name() { return "double"; }
  DoubleType() : DataType(type_id) {}
  std::string name() const override { return type_name(); }
  // The same width as int64, so a width does not identify a type; use id() for that.
  int bit_width() const override { return 64; }
};

// Has no c_type, unlike the fixed-width types, so a template that names T::c_type does not compile
// for it.
class BinaryType final : public DataType {
 public:
  static constexpr Type::type type_id = Type::BINARY;
  static constexpr const char* type_name() { return "binary"; }
  BinaryType() : DataType(type_id) {}
  std::string name() const override { return type_name(); }
  // A marker, not a size: check for it before multiplying by a value count.
  int bit_width() const override { return -1; }
};

// UTF-8 text; stored exactly like binary.
class StringType final : public DataType {
 public:
  // An id of its own keeps string and binary unequal under Equals, even though their storage is
  // alike.
  static constexpr Type::type type_id = Type::STRING;
  static constexpr const char* type_name() { return "string"; }
  StringType() : DataType(type_id) {}
  std::string name() const override { return type_name(); }
  int bit_width() const override { return -1; }
};

// Shared instances of each type.
const std::shared_ptr<DataType>& boolean();
const std::shared_ptr<DataType>& int32();
const std::shared_ptr<DataType>& int64();
// The function names differ from the type names here: float64() stands for "double" and utf8() for
// "string".
const std::shared_ptr<DataType>& float64();
const std::shared_ptr<DataType>& utf8();
const std::shared_ptr<DataType>& binary();

// The shared instance of a type id; throws for a value that is no type id.
const std::shared_ptr<DataType>& TypeForId(Type::type id);

}  // namespace vor::col
