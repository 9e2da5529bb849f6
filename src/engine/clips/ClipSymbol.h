#pragma once
// A designed clip as read from its data file: frames, labels, frame events and the children
// with the frames they appear on and their keyframes. See docs/clips.md for the file format.
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/display/Geometry.h"
#include "engine/display/Graphics.h"
#include "engine/text/TextFormat.h"

namespace rf {

// Designed data that cannot be used: a missing symbol, label or field, a file that does not parse.
struct ClipError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct ChildProps {
  std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
  std::optional<bool> visible;
};

struct Keyframe {
  int frame = 1;
  ChildProps props;
  bool tween = false;  // values move linearly from this keyframe to the next
};

enum class ChildKind { Clip, Bitmap, NineSlice, Text, Shape };

struct ShapeOp {
  enum Kind { Rect, RoundRect, Circle, Ellipse, Path } kind = Rect;
  std::vector<double> numbers;  // Rect/Ellipse: x y w h; RoundRect: x y w h ellipse; Circle: x y r
  std::vector<std::vector<double>>
      path;  // Path: {x, y} moves the pen first, {x, y} lines, {cx, cy, x, y} curves
  std::optional<Rgb> fill;
  double fillAlpha = 1;
  double lineWidth = 0;
  Rgb lineColor = 0;
  double lineAlpha = 1;
};

struct TextSpec {
  std::string text;
  TextFormat format;
  double width = 0, height = 0;  // 0: the box follows the text
  bool wrap = false, multiline = false, shrink = false, input = false;
  int maxChars = 0;
  std::optional<Rgb> outlineColor;
  double outlineWidth = 0;
};

struct ClipSymbol;

// Designed settings of one placed clip, read by its class (numbers and flags as their JSON text).
using ClipParams = std::map<std::string, std::string, std::less<>>;

struct ChildSpec {
  std::string name;
  ChildKind kind = ChildKind::Clip;
  int firstFrame = 1;
  int lastFrame = 0;  // 0: to the last frame
  ChildProps props;
  std::vector<Keyframe> keys;
  std::string mask;  // a sibling's name: that child masks this one
  bool mouseEnabled = true;
  bool mouseChildren = true;
  std::string symbol;                            // Clip: a symbol of the library
  std::shared_ptr<const ClipSymbol> inlineClip;  // Clip: or content of its own
  std::string image;                             // Bitmap, NineSlice
  Rect grid;                                     // NineSlice: the stretching centre
  double width = 0, height = 0;                  // NineSlice size
  TextSpec text;
  std::vector<ShapeOp> shapes;
  ClipParams params;  // Clip: handed to the made clip's configure()
  // Shape: the drawing of `shapes`, made at the first use and shared by every shape made after.
  mutable std::shared_ptr<const Graphics> drawing;
};

struct FrameEvent {
  std::string type;
  bool bubbles = false;
};

struct ClipSymbol {
  std::string name;
  std::string className;  // the C++ class made for it; defaults to the name
  double fps = 30;
  int frames = 1;
  std::vector<std::pair<std::string, int>> labels;  // by frame
  std::map<int, std::vector<FrameEvent>> events;
  std::vector<ChildSpec> children;  // bottom to top
};

// Reads one symbol; `name` is used when the data has none.
ClipSymbol parseClipSymbol(const std::string& name, const std::string& json);

}  // namespace rf
