/*
 * Carries a record's fields to and from values through its one describe() method, with the
 * direction set by the Fields object passed in. When reading, the typed helpers fetch a Value
 * through value() and convert it; when writing, they make one and hand it over the same way.
 * fieldsOf() runs describe() with a MapWriter and setFields() with a MapReader, while the registry
 * makes new records from their aliases.
 */
#include "core/Record.h"

namespace rf {

void Fields::real(std::string_view name, double& x) {
  if (reading()) {
    Value v;
    value(name, v);
    // A missing field or one of another kind gives NaN, not 0, and does not leave the old content
    // of x in place.
    x = v.isReal() ? v.real() : nan();
  } else {
    writeReal(name, x);
  }
}

void Fields::u32(std::string_view name, std::uint32_t& x) {
  if (reading()) {
    Value v;
    value(name, v);
    // Absent reads as 0, and out-of-range numbers wrap: a stored -1 comes back as 4294967295.
    x = toU32(v.real(0));
  } else {
    writeReal(name, static_cast<double>(x));
  }
}

void Fields::s32(std::string_view name, std::int32_t& x) {
  if (reading()) {
    Value v;
    value(name, v);
    x = toS32(v.real(0));
  } else {
    writeReal(name, static_cast<double>(x));
  }
}

void Fields::flag(std::string_view name, bool& x) {
  if (reading()) {
    Value v;
    value(name, v);
    x = v.flag(false);
  } else {
    writeFlag(name, x);
  }
}

void Fields::text(std::string_view name, std::string& x) {
  if (reading()) {
    Value v;
    value(name, v);
    x = v.text();
  } else {
    writeText(name, x);
  }
}

void Fields::texts(std::string_view name, std::vector<std::string>& x) {
  if (reading()) {
    Value v;
    value(name, v);
    x.clear();
    // An item that is not a text becomes an empty string and is not skipped, so the others keep
    // their positions.
    for (const auto& item : v.list()) x.push_back(item.text());
  } else {
    ValueList out(x.begin(), x.end());
    Value v(std::move(out));
    value(name, v);
  }
}

void Fields::reals(std::string_view name, std::vector<double>& x) {
  if (reading()) {
    Value v;
    value(name, v);
    x.clear();
    // As in texts(), positions are kept: an item that is not a real becomes NaN.
    for (const auto& item : v.list()) x.push_back(item.real(nan()));
  } else {
    ValueList out(x.begin(), x.end());
    Value v(std::move(out));
    value(name, v);
  }
}

void Fields::writeReal(std::string_view name, double x) {
  Value v(x);
  value(name, v);
}

void Fields::writeFlag(std::string_view name, bool x) {
  Value v(x);
  value(name, v);
}

void Fields::writeText(std::string_view name, const std::string& x) {
  Value v(x);
  value(name, v);
}

RecordRegistry& RecordRegistry::instance() {
  // Built on first use, so classes can register from static initialisers whatever order those run
  // in.
  static RecordRegistry registry;
  return registry;
}

// Registering an alias again replaces its earlier factory.
void RecordRegistry::add(std::string alias, Factory make) { factories_[std::move(alias)] = std::move(make); }

RecordPtr RecordRegistry::make(std::string_view alias) const {
  auto it = factories_.find(alias);
  return it == factories_.end() ? nullptr : it->second();
}

bool RecordRegistry::knows(std::string_view alias) const { return factories_.find(alias) != factories_.end(); }

namespace {
class MapWriter final : public Fields {
 public:
  bool reading() const override { return false; }
  // Stores a copy, so the caller's value stays whole. A name described twice keeps its first place
  // and takes the later value.
  void value(std::string_view name, Value& v) override { out.set(name, v); }
  Value out{ValueMap{}};
};

// Reads fields in the order they were written, which is nearly always the order they are asked
// for: each search starts after the field found last and goes round, so reading a record is
// not a search of all its fields for each one. (A map holding a name twice, which no writer
// makes, may give either.)
class MapReader final : public Fields {
 public:
  explicit MapReader(const Value& in) : in_(in.map()) {}
  bool reading() const override { return true; }
  void value(std::string_view name, Value& v) override {
    const std::size_t n = in_.size();
    // k limits the search to one full round while i wraps: with three fields and next_ at 2, the
    // order tried is 2, 0, 1.
    for (std::size_t k = 0, i = next_; k < n; ++k, i = i + 1 == n ? 0 : i + 1) {
      if (in_[i].first == name) {
        v = in_[i].second;
        next_ = i + 1 == n ? 0 : i + 1;
        return;
      }
    }
    // next_ stays where it was, so a missing field does not upset the search for those after it.
    v = Value();
  }

 private:
  // Refers to the caller's map, which must outlive the reader and stay unchanged while it is in
  // use.
  const ValueMap& in_;
  std::size_t next_ = 0;
};
}  // namespace

Value fieldsOf(Record& record) {
  MapWriter w;
  record.describe(w);
  return std::move(w.out);
}

void setFields(Record& record, const Value& map) {
  // A value that is not a map acts as an empty one, so the fields described read as absent.
  MapReader r(map);
  record.describe(r);
}

}  // namespace rf
