#pragma once
// The named variables of one game server request, kept as the texts they travel as: Booleans
// as "true" or "false", flags as "1" or "0", whole numbers in plain decimal and reals in their
// shortest decimal form. Setting a name again replaces its value in place.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/FormEncoding.h"

namespace rf {

class RequestVars {
 public:
  void set(std::string_view name, std::string_view text);
  // A number that is not finite travels as 0: the server refuses anything else, and the
  // whole upload would be lost for one unset value.
  void number(std::string_view name, double value);
  void boolean(std::string_view name, bool value) { set(name, value ? "true" : "false"); }
  void flag(std::string_view name, bool value) { set(name, value ? "1" : "0"); }

  bool has(std::string_view name) const { return find(name) != nullptr; }
  // The value of a name, or "<absent>" when it is not set (for tests and traces).
  std::string get(std::string_view name) const;
  const FormFields& fields() const { return fields_; }
  std::size_t size() const { return fields_.size(); }

  static std::string numberText(double value);

 private:
  // Names hash as their views, so a lookup makes no copy of the name.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };

  const std::string* find(std::string_view name) const;
  FormFields fields_;  // in the order first set, as they travel
  // Where each name sits in `fields_`: a late game's upload sets thousands of names.
  std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> index_;
};

}  // namespace rf
