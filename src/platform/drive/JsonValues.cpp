/*
 * Converts saved values to JSON text and back for the driver's get and set. encode() and decode()
 * recurse through lists, maps and records; a record travels as an object whose @alias entry names
 * its class, which decode() uses to make a new one from the registry. NaN has no JSON form, so
 * fromJson() takes it as a word of its own.
 */
#include "platform/drive/JsonValues.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/Record.h"

namespace rf {

namespace {
using json = nlohmann::ordered_json;
constexpr const char* kAlias = "@alias";
constexpr const char* kNaN = "NaN";
constexpr double kWholeLimit = 9007199254740992.0;  // 2^53: every whole double below is exact

json encode(const Value& v) {
  switch (v.kind()) {
    case Value::Kind::Absent:
      return nullptr;
    case Value::Kind::Real:
      if (std::isnan(v.real())) return nullptr;  // JSON has no NaN; a record reads null back as NaN
      // Whole numbers read as whole numbers.
      if (std::trunc(v.real()) == v.real() && std::fabs(v.real()) < kWholeLimit) {
        return static_cast<std::int64_t>(v.real());
      }
      return v.real();
    case Value::Kind::Flag:
      return v.flag();
    case Value::Kind::Text:
      return v.text();
    case Value::Kind::List: {
      json a = json::array();
      for (const Value& item : v.list()) a.push_back(encode(item));
      return a;
    }
    case Value::Kind::Map: {
      json o = json::object();
      for (const auto& [k, item] : v.map()) o[k] = encode(item);
      return o;
    }
    case Value::Kind::Record: {
      json o = json::object();
      // The alias goes in first, and the ordered json type keeps it ahead of the fields.
      o[kAlias] = std::string(v.record()->alias());
      const Value fields = fieldsOf(*v.record());
      for (const auto& [k, item] : fields.map()) o[k] = encode(item);
      return o;
    }
  }
  return nullptr;
}

// Writes `out` only on success; an error deep inside a list or map leaves it as it was.
bool decode(const json& j, Value& out, std::string& error) {
  if (j.is_null()) {
    out = Value();
  } else if (j.is_boolean()) {
    out = Value(j.get<bool>());
  } else if (j.is_number()) {
    out = Value(j.get<double>());
  } else if (j.is_string()) {
    out = Value(j.get<std::string>());
  } else if (j.is_array()) {
    ValueList list;
    for (const json& item : j) {
      Value v;
      if (!decode(item, v, error)) return false;
      list.push_back(std::move(v));
    }
    out = Value(std::move(list));
  } else {
    ValueMap map;
    for (const auto& [k, item] : j.items()) {
      // Skipped here because the alias names the class and is no field; it may stand anywhere in
      // the object.
      if (k == kAlias) continue;
      Value v;
      if (!decode(item, v, error)) return false;
      map.emplace_back(k, std::move(v));
    }
    if (!j.contains(kAlias)) {
      out = Value(std::move(map));
      return true;
    }
    std::string alias = j[kAlias].is_string() ? j[kAlias].get<std::string>() : "";
    RecordPtr record = RecordRegistry::instance().make(alias);
    if (!record) {
      error = "no record class \"" + alias + "\"";
      return false;
    }
    setFields(*record, Value(std::move(map)));
    out = Value(record);
  }
  return true;
}

}  // namespace

// Dumped without indentation, so a value takes one line of output.
std::string toJson(const Value& value) { return encode(value).dump(); }

bool fromJson(std::string_view text, Value& out, std::string& error) {
  if (text == kNaN) {
    out = Value(std::nan(""));
    return true;
  }
  // The arguments ask for no callback and no exceptions, so bad text comes back as a discarded
  // value.
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    error = "not JSON: " + std::string(text);
    return false;
  }
  return decode(j, out, error);
}

}  // namespace rf
