#pragma once
// Field helpers for the model's records. Reading a record first constructs it and then sets
// the stored fields, so a field that an older save lacks keeps its start value: these helpers
// leave the field alone when the stored value is absent.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Record.h"

namespace rf::fields {

// Each reads back only when something was stored; writing goes through the core helpers.
inline void real(Fields& f, std::string_view name, double& x) {
  if (f.reading()) {
    Value v;
    f.value(name, v);
    if (!v.absent()) x = v.isReal() ? v.real() : nan();
    return;
  }
  f.real(name, x);
}
inline void u32(Fields& f, std::string_view name, std::uint32_t& x) {
  if (f.reading()) {
    Value v;
    f.value(name, v);
    if (!v.absent()) x = toU32(v.real(0));
    return;
  }
  f.u32(name, x);
}
inline void s32(Fields& f, std::string_view name, std::int32_t& x) {
  if (f.reading()) {
    Value v;
    f.value(name, v);
    if (!v.absent()) x = toS32(v.real(0));
    return;
  }
  f.s32(name, x);
}
inline void flag(Fields& f, std::string_view name, bool& x) {
  if (f.reading()) {
    Value v;
    f.value(name, v);
    if (!v.absent()) x = v.flag(false);
    return;
  }
  f.flag(name, x);
}
inline void text(Fields& f, std::string_view name, std::string& x) {
  if (f.reading()) {
    Value v;
    f.value(name, v);
    if (!v.absent()) x = v.text();
    return;
  }
  f.text(name, x);
}
inline void texts(Fields& f, std::string_view name, std::vector<std::string>& x) {
  if (f.reading()) {
    Value v;
    f.value(name, v);
    if (v.absent()) return;
    x.clear();
    for (const auto& item : v.list()) x.push_back(item.text());
    return;
  }
  f.texts(name, x);
}
inline void reals(Fields& f, std::string_view name, std::vector<double>& x) {
  if (f.reading()) {
    Value v;
    f.value(name, v);
    if (v.absent()) return;
    x.clear();
    for (const auto& item : v.list()) x.push_back(item.real(nan()));
    return;
  }
  f.reals(name, x);
}
template <class T>
void record(Fields& f, std::string_view name, std::shared_ptr<T>& r) {
  if (f.reading()) {
    Value v;
    f.value(name, v);
    if (!v.absent()) r = v.as<T>();
    return;
  }
  Value v;
  if (r) v = Value(RecordPtr(r));
  f.value(name, v);
}
template <class T>
void records(Fields& f, std::string_view name, std::vector<std::shared_ptr<T>>& list) {
  if (f.reading()) {
    Value v;
    f.value(name, v);
    if (v.absent()) return;
    list.clear();
    for (const auto& item : v.list()) {
      if (auto p = item.as<T>()) list.push_back(std::move(p));
    }
    return;
  }
  ValueList out;
  out.reserve(list.size());
  for (const auto& p : list) {
    if (p)
      out.emplace_back(RecordPtr(p));
    else
      out.emplace_back();
  }
  Value v(std::move(out));
  f.value(name, v);
}
// A map from text to number, kept as a saved map.
inline void numberMap(Fields& f, std::string_view name, std::map<std::string, double>& m) {
  if (f.reading()) {
    Value v;
    f.value(name, v);
    if (v.absent()) return;
    m.clear();
    for (const auto& [k, item] : v.map()) m[k] = item.real(nan());
    return;
  }
  ValueMap out;
  for (const auto& [k, x] : m) out.emplace_back(k, Value(x));
  Value v(std::move(out));
  f.value(name, v);
}
// A list of any saved values, kept as it is.
inline void values(Fields& f, std::string_view name, ValueList& list) {
  if (f.reading()) {
    Value v;
    f.value(name, v);
    if (!v.absent()) list = v.list();
    return;
  }
  Value v(list);
  f.value(name, v);
}

}  // namespace rf::fields
