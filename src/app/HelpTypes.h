#pragma once
// The table of help boxes: for each help type its title key, text key and the values of its
// placeholders.
#include <string>
#include <string_view>

namespace rf {

struct HelpType {
  std::string_view type;
  std::string_view header;
  std::string_view text;
  std::string x;
  std::string y;
};

// The type's row; a type outside the table gives empty keys.
HelpType helpTypeOf(std::string_view type);

}  // namespace rf
