/*
 * Reads, edits and compares the variant behind Value. The const readers leave the value alone and
 * answer another kind with the fallback or a shared empty constant, so get() can be chained
 * through missing maps. The non-const list() and map() instead change the value to the kind asked
 * for.
 */
#include "core/Value.h"

#include <cmath>

namespace rf {

namespace {
// The readers return references to these, so they need static storage and must stay empty.
const std::string kNoText;
const ValueList kNoList;
const ValueMap kNoMap;
const RecordPtr kNoRecord;
const Value kAbsent;
}  // namespace

double Value::real(double fallback) const {
  if (auto p = std::get_if<double>(&v_)) return *p;
  return fallback;
}
bool Value::flag(bool fallback) const {
  if (auto p = std::get_if<bool>(&v_)) return *p;
  return fallback;
}
const std::string& Value::text() const {
  if (auto p = std::get_if<std::string>(&v_)) return *p;
  return kNoText;
}
const ValueList& Value::list() const {
  if (auto p = std::get_if<ValueList>(&v_)) return *p;
  return kNoList;
}
const ValueMap& Value::map() const {
  if (auto p = std::get_if<ValueMap>(&v_)) return *p;
  return kNoMap;
}
const RecordPtr& Value::record() const {
  if (auto p = std::get_if<RecordPtr>(&v_)) return *p;
  return kNoRecord;
}
ValueList& Value::list() {
  // Any other kind held is discarded, not just an absent one. A call on a non-const Value picks
  // this overload even if it only means to read.
  if (!isList()) v_ = ValueList{};
  return std::get<ValueList>(v_);
}
ValueMap& Value::map() {
  if (!isMap()) v_ = ValueMap{};
  return std::get<ValueMap>(v_);
}

const Value& Value::get(std::string_view key) const {
  // This is the const map(), so a value of another kind stays as it is and the loop finds nothing.
  for (const auto& [k, v] : map()) {
    if (k == key) return v;
  }
  return kAbsent;
}

void Value::set(std::string_view key, Value value) {
  auto& m = map();
  for (auto& [k, v] : m) {
    if (k == key) {
      v = std::move(value);
      return;
    }
  }
  m.emplace_back(std::string(key), std::move(value));
}

bool Value::erase(std::string_view key) {
  // Without this test the non-const map() below would replace a value of another kind with an
  // empty map.
  if (!isMap()) return false;
  auto& m = map();
  for (auto it = m.begin(); it != m.end(); ++it) {
    if (it->first == key) {
      m.erase(it);
      return true;
    }
  }
  return false;
}

bool operator==(const Value& a, const Value& b) {
  // With the kinds known to be equal, no reader below falls back to its default.
  if (a.kind() != b.kind()) return false;
  switch (a.kind()) {
    case Value::Kind::Absent: return true;
    case Value::Kind::Real: {
      double x = a.real(), y = b.real();
      // Plain == makes NaN differ from itself, so a list holding one would not equal its own copy.
      return (std::isnan(x) && std::isnan(y)) || x == y;
    }
    case Value::Kind::Flag: return a.flag() == b.flag();
    case Value::Kind::Text: return a.text() == b.text();
    case Value::Kind::List: return a.list() == b.list();
    case Value::Kind::Map: return a.map() == b.map();
    case Value::Kind::Record: return a.record() == b.record();
  }
  return false;
}

}  // namespace rf
