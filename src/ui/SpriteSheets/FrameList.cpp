/*
 * Reads JSON text into one rectangle or one grid. Malformed text raises no exception, since the
 * parser is asked for a discarded value instead. The two formats are told apart by "frames", an
 * array in a frame list and an object in a grid, so neither function accepts the other's text.
 * Nothing is kept between calls: each findFrame parses the whole list again.
 */
#include "ui/SpriteSheets/FrameList.h"

#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "ui/util/TextCase.h"

namespace rf {
namespace {

using nlohmann::json;

std::string withoutFirst(std::string name, std::string_view ending) {
  // The first match is cut wherever it stands, and case counts: "a.png.b" becomes "a.b", while
  // ".PNG" stays in the name.
  const auto at = name.find(ending);
  if (at != std::string::npos) name.erase(at, ending.size());
  return name;
}

double number(const json& o, const char* field) {
  const auto it = o.find(field);
  return it != o.end() && it->is_number() ? it->get<double>() : 0.0;
}

}  // namespace

std::optional<Rect> findFrame(std::string_view description, std::string_view key) {
  const json doc = json::parse(description, nullptr, false);
  // The order of the tests matters: operator[] on a const json must not be given an absent key, so
  // contains comes before it.
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("frames") || !doc["frames"].is_array()) {
    log::warn("sprite sheet description unreadable");
    return std::nullopt;
  }
  const std::string wanted = text::lower(key);
  for (const auto& frame : doc["frames"]) {
    if (!frame.is_object() || !frame.contains("filename") || !frame["filename"].is_string()) continue;
    const std::string name = withoutFirst(withoutFirst(frame["filename"].get<std::string>(), ".png"), ".jpg");
    if (text::lower(name) != wanted) continue;
    // The first frame with the wanted name decides; if it has no rectangle, later ones of the same
    // name are not tried.
    if (!frame.contains("frame") || !frame["frame"].is_object()) return std::nullopt;
    const auto& r = frame["frame"];
    return Rect{number(r, "x"), number(r, "y"), number(r, "w"), number(r, "h")};
  }
  return std::nullopt;
}

std::optional<GridDescription> parseGrid(std::string_view description) {
  const json doc = json::parse(description, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("frames") || !doc["frames"].is_object()) {
    log::warn("sprite grid description unreadable");
    return std::nullopt;
  }
  GridDescription grid;
  grid.frameWidth = static_cast<int>(number(doc["frames"], "width"));
  grid.frameHeight = static_cast<int>(number(doc["frames"], "height"));
  // A missing or non-numeric size has become 0 and is refused here, so a returned grid has cells
  // of at least 1 by 1.
  if (grid.frameWidth <= 0 || grid.frameHeight <= 0) return std::nullopt;
  if (doc.contains("animations") && doc["animations"].is_object()) {
    for (const auto& [label, range] : doc["animations"].items()) {
      // A malformed range is passed over and the other labels are kept. Entries after the first
      // two are ignored.
      if (range.is_array() && range.size() >= 2 && range[0].is_number() && range[1].is_number()) {
        grid.labels[label] = {range[0].get<int>(), range[1].get<int>()};
      }
    }
  }
  return grid;
}

}  // namespace rf
