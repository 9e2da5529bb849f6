#pragma once
// A saved value: what the save store holds and what records are written as. Absent is apart
// from empty (an absent text is not ""), and NaN is a real like any other.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace rf {

class Record;
class Value;

using ValueList = std::vector<Value>;
using ValueMap = std::vector<std::pair<std::string, Value>>;  // keeps its order
using RecordPtr = std::shared_ptr<Record>;

class Value {
 public:
  enum class Kind { Absent, Real, Flag, Text, List, Map, Record };

  Value() = default;
  Value(double v) : v_(v) {}
  Value(int v) : v_(static_cast<double>(v)) {}
  Value(std::uint32_t v) : v_(static_cast<double>(v)) {}
  Value(std::int64_t v) : v_(static_cast<double>(v)) {}
  Value(bool v) : v_(v) {}
  Value(const char* v) : v_(std::string(v)) {}
  Value(std::string v) : v_(std::move(v)) {}
  Value(std::string_view v) : v_(std::string(v)) {}
  Value(ValueList v) : v_(std::move(v)) {}
  Value(ValueMap v) : v_(std::move(v)) {}
  Value(RecordPtr v) : v_(std::move(v)) {}
  template <class T, class = std::enable_if_t<std::is_base_of_v<Record, T>>>
  Value(std::shared_ptr<T> v) : v_(RecordPtr(std::move(v))) {}

  Kind kind() const { return static_cast<Kind>(v_.index()); }
  bool absent() const { return kind() == Kind::Absent; }
  bool isReal() const { return kind() == Kind::Real; }
  bool isFlag() const { return kind() == Kind::Flag; }
  bool isText() const { return kind() == Kind::Text; }
  bool isList() const { return kind() == Kind::List; }
  bool isMap() const { return kind() == Kind::Map; }
  bool isRecord() const { return kind() == Kind::Record; }

  // Readers with the store's conversions: a missing or other kind gives the fallback.
  double real(double fallback = 0) const;
  bool flag(bool fallback = false) const;
  const std::string& text() const;  // "" when not a text
  const ValueList& list() const;    // empty when not a list
  const ValueMap& map() const;      // empty when not a map
  const RecordPtr& record() const;  // null when not a record
  template <class T>
  std::shared_ptr<T> as() const { return std::dynamic_pointer_cast<T>(record()); }

  ValueList& list();  // turns an absent value into an empty list
  ValueMap& map();    // turns an absent value into an empty map

  // Map access by key; get of a missing key is absent, set replaces or appends.
  const Value& get(std::string_view key) const;
  void set(std::string_view key, Value v);
  bool erase(std::string_view key);

  // Structural equality: reals compare bitwise-equal or both NaN; records by identity.
  friend bool operator==(const Value& a, const Value& b);

 private:
  std::variant<std::monostate, double, bool, std::string, ValueList, ValueMap, RecordPtr> v_;
};

}  // namespace rf
