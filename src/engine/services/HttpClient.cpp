/*
 * Decides from the text alone whether an address is http or https with a host, taking the scheme
 * in any letter case.
 */
#include "engine/services/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace rf {

namespace {
constexpr std::string_view kSchemes[] = {"http://", "https://"};

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
    // tolower is undefined for negative values, which a plain char above 0x7f may have, hence the
    // casts.
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}
}  // namespace

bool isWebUrl(std::string_view url) {
  for (char c : url) {
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;  // no spaces or controls
  }
  for (std::string_view scheme : kSchemes) {
    if (!startsWithNoCase(url, scheme)) continue;
    std::string_view rest = url.substr(scheme.size());
    std::size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    std::size_t at = authority.rfind('@');
    std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    return !host.empty() && host.front() != ':';
  }
  return false;
}

}  // namespace rf
