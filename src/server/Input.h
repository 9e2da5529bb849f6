#pragma once
// Reading a request's variables: every value is checked before anything is stored, and the first
// bad one ends the request with a refusal (an HTTP status and a one-line reason).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/FormEncoding.h"

namespace rf::server {

struct Refusal : std::runtime_error {
  Refusal(int status, const std::string& reason) : std::runtime_error(reason), status(status) {}
  int status;
};

bool isValidUtf8(std::string_view text);
bool isPlainText(std::string_view text);   // valid UTF-8 without control characters
bool isToken(std::string_view text);       // letters, digits, '_' and '-'
std::string formatNumber(double value);    // shortest decimal form, 12.5 or 12

class Input {
 public:
  explicit Input(const FormFields& fields);

  std::optional<std::string_view> raw(std::string_view name) const;
  bool has(std::string_view name) const { return raw(name).has_value(); }

  std::string text(std::string_view name, std::size_t maxBytes, std::string_view fallback = "") const;
  std::string token(std::string_view name, std::size_t maxBytes, std::string_view fallback = "") const;
  std::optional<double> number(std::string_view name, double min, double max) const;
  double number(std::string_view name, double min, double max, double fallback) const;
  std::int64_t whole(std::string_view name, std::int64_t min, std::int64_t max, std::int64_t fallback) const;
  std::optional<bool> flag(std::string_view name) const;  // "true"/"false" or "1"/"0"
  std::string guid(std::string_view name) const;           // required
  std::size_t count(std::string_view name, std::size_t max) const;  // absent is 0 rows

 private:
  std::unordered_map<std::string_view, std::string_view> byName_;
};

[[noreturn]] void refuse(int status, const std::string& reason);

}  // namespace rf::server
