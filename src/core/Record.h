#pragma once
// Saved records: classes with public fields that the save store writes under a class alias.
// A record lists its fields once, in describe(); the same list serves saving and loading.
//
//   void Tile::describe(Fields& f) {
//     f.u32("id", id);
//     f.text("type", type);
//     f.record("booster", booster);
//   }
//
// Records that several others point at (a viking's booster is the collection's own record) are
// written once and come back as one shared object.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Numbers.h"
#include "core/Value.h"

namespace rf {

class Fields;

class Record {
 public:
  virtual ~Record() = default;
  virtual std::string_view alias() const = 0;
  virtual void describe(Fields& fields) = 0;
};

// Walks a record's fields either writing them into values or reading them back.
class Fields {
 public:
  virtual ~Fields() = default;
  virtual bool reading() const = 0;
  // The one primitive: when writing, `v` holds the field's value to store; when reading, the
  // stored value (absent if the store had none) is put in `v`.
  virtual void value(std::string_view name, Value& v) = 0;

  void real(std::string_view name, double& x);
  void u32(std::string_view name, std::uint32_t& x);
  void s32(std::string_view name, std::int32_t& x);
  void flag(std::string_view name, bool& x);
  void text(std::string_view name, std::string& x);
  void texts(std::string_view name, std::vector<std::string>& x);
  void reals(std::string_view name, std::vector<double>& x);

  template <class T>
  void record(std::string_view name, std::shared_ptr<T>& r) {
    if (reading()) {
      Value v;
      value(name, v);
      r = v.as<T>();
    } else {
      Value v = r ? Value(RecordPtr(r)) : Value();
      value(name, v);
    }
  }

  template <class T>
  void records(std::string_view name, std::vector<std::shared_ptr<T>>& list) {
    if (reading()) {
      Value v;
      value(name, v);
      list.clear();
      for (const auto& item : v.list()) {
        if (auto p = item.as<T>()) list.push_back(std::move(p));
      }
    } else {
      ValueList out;
      out.reserve(list.size());
      for (const auto& p : list) {
        Value item;
        if (p) item = Value(RecordPtr(p));
        out.push_back(std::move(item));
      }
      Value v(std::move(out));
      value(name, v);
    }
  }

 protected:
  // Writing the plain kinds: each is made a value for value() unless a writer takes it as it is.
  // Whole numbers are written as reals.
  virtual void writeReal(std::string_view name, double x);
  virtual void writeFlag(std::string_view name, bool x);
  virtual void writeText(std::string_view name, const std::string& x);
};

// Makes records from their aliases. Every saved class registers itself once at start-up.
class RecordRegistry {
 public:
  using Factory = std::function<RecordPtr()>;

  static RecordRegistry& instance();

  template <class T>
  void add(std::string alias) {
    add(std::move(alias), [] { return std::make_shared<T>(); });
  }
  void add(std::string alias, Factory make);
  RecordPtr make(std::string_view alias) const;  // null for an unknown alias
  bool knows(std::string_view alias) const;

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

// Writes a record's fields into a map value (records inside stay as record values).
Value fieldsOf(Record& record);
// Sets a record's fields from a map value; fields the map lacks read as absent.
void setFields(Record& record, const Value& map);

}  // namespace rf
