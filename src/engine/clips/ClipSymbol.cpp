/*
 * Parses the JSON of one clip into a ClipSymbol. symbolOf() reads the clip's own fields and calls
 * childOf() for each child, which calls symbolOf() again when a clip child carries its content
 * inline. Optional scalar fields of the wrong type mostly fall back to a default, while structural
 * mistakes throw ClipError through the Context, which is passed down unchanged so that messages
 * name the outermost symbol. Labels and keyframes leave here sorted by frame, an order MovieClip
 * depends on.
 */
#include "engine/clips/ClipSymbol.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace rf {

namespace {

using Json = nlohmann::json;

// Holds a reference to the caller's name, so it must not outlive the parse call. Because fail() is
// marked noreturn, functions such as colorOf() can end in it without returning a value.
struct Context {
  const std::string& symbol;
  [[noreturn]] void fail(const std::string& what) const {
    throw ClipError("clip \"" + symbol + "\": " + what);
  }
};

// Accepts an integer or a "#RRGGBB" string: 16744448 and "#FF8000" give the same colour. Integer
// bits above the low 24 are dropped, and a fractional number is an error.
Rgb colorOf(const Json& v, const Context& cx) {
  if (v.is_number_unsigned() || v.is_number_integer()) return v.get<Rgb>() & 0xFFFFFF;
  if (v.is_string()) {
    const std::string s = v.get<std::string>();
    if (s.size() == 7 && s[0] == '#') {
      // When stoul throws, control falls through to the common error at the end, so the message
      // shows the value as it stood in the data.
      try {
        return static_cast<Rgb>(std::stoul(s.substr(1), nullptr, 16));
      } catch (const std::exception&) {
      }
    }
  }
  cx.fail("bad colour " + v.dump());
}

// Frame numbers and counts from data, kept to a range an int holds.
int whole(double v) {
  // Clamping comes before the cast because converting a double outside int's range is undefined.
  // The cast cuts towards zero, so 2.9 gives 2, and a value that is not finite gives 0.
  constexpr double kLimit = 1e6;
  return std::isfinite(v) ? static_cast<int>(std::clamp(v, -kLimit, kLimit)) : 0;
}

// A key of the wrong type counts as missing: "x": "5" yields the fallback, not 5 and not an error.
// flag() and text() behave the same way.
double number(const Json& o, const char* key, double fallback) {
  auto it = o.find(key);
  return it != o.end() && it->is_number() ? it->get<double>() : fallback;
}

bool flag(const Json& o, const char* key, bool fallback) {
  auto it = o.find(key);
  return it != o.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

std::string text(const Json& o, const char* key, const std::string& fallback = {}) {
  auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// A field stays empty when the data does not set it. propsAt() and applyProps() depend on that
// difference between unset and zero.
ChildProps propsOf(const Json& o) {
  ChildProps p;
  auto opt = [&](const char* key, std::optional<double>& out) {
    if (auto it = o.find(key); it != o.end() && it->is_number()) out = it->get<double>();
  };
  opt("x", p.x);
  opt("y", p.y);
  opt("scaleX", p.scaleX);
  opt("scaleY", p.scaleY);
  // Read after scaleX and scaleY, so it overrides both: scaleX 2 with scale 0.5 gives 0.5 on each
  // axis.
  if (auto it = o.find("scale"); it != o.end() && it->is_number()) p.scaleX = p.scaleY = it->get<double>();
  opt("rotation", p.rotation);
  opt("alpha", p.alpha);
  if (auto it = o.find("visible"); it != o.end() && it->is_boolean()) p.visible = it->get<bool>();
  return p;
}

// The count is a minimum. Extra entries must be numbers too and are returned with the rest, so a
// caller that needs an exact length checks it itself, as the path branch of shapeOf() does.
std::vector<double> numbers(const Json& v, std::size_t count, const Context& cx, const char* what) {
  if (!v.is_array() || v.size() < count)
    cx.fail(std::string("\"") + what + "\" wants " + std::to_string(count) + " numbers");
  std::vector<double> out;
  for (const Json& n : v) {
    if (!n.is_number()) cx.fail(std::string("\"") + what + "\" wants numbers");
    out.push_back(n.get<double>());
  }
  return out;
}

ShapeOp shapeOf(const Json& o, const Context& cx) {
  ShapeOp op;
  static const std::pair<const char*, std::pair<ShapeOp::Kind, std::size_t>> kinds[] = {
      {"rect", {ShapeOp::Rect, 4}},
      {"roundRect", {ShapeOp::RoundRect, 5}},
      {"circle", {ShapeOp::Circle, 3}},
      {"ellipse", {ShapeOp::Ellipse, 4}}};
  bool found = false;
  // There is no break, so with several kinds in one object the last in table order wins: rect and
  // circle together give a circle. A path is looked up afterwards and beats them all.
  for (const auto& [key, kind] : kinds) {
    if (auto it = o.find(key); it != o.end()) {
      op.kind = kind.first;
      op.numbers = numbers(*it, kind.second, cx, key);
      found = true;
    }
  }
  if (auto it = o.find("path"); it != o.end()) {
    if (!it->is_array()) cx.fail("\"path\" wants a list of points");
    op.kind = ShapeOp::Path;
    for (const Json& step : *it) {
      auto n = numbers(step, 2, cx, "path");
      if (n.size() != 2 && n.size() != 4) cx.fail("a path step has 2 numbers (line) or 4 (curve)");
      op.path.push_back(std::move(n));
    }
    found = true;
  }
  if (!found) cx.fail("a shape needs rect, roundRect, circle, ellipse or path");
  if (auto it = o.find("fill"); it != o.end()) op.fill = colorOf(*it, cx);
  op.fillAlpha = number(o, "fillAlpha", 1);
  if (auto it = o.find("line"); it != o.end()) {
    if (!it->is_object()) cx.fail("\"line\" wants {width, color, alpha}");
    // The width defaults to 1 once "line" is present, even as an empty object; without "line" it
    // keeps ShapeOp's default of 0.
    op.lineWidth = number(*it, "width", 1);
    if (auto c = it->find("color"); c != it->end()) op.lineColor = colorOf(*c, cx);
    op.lineAlpha = number(*it, "alpha", 1);
  }
  return op;
}

TextSpec textOf(const Json& o, const Context& cx) {
  TextSpec t;
  t.text = text(o, "text");
  t.format.font = text(o, "font", t.format.font);
  t.format.size = number(o, "size", t.format.size);
  if (auto it = o.find("color"); it != o.end()) t.format.color = colorOf(*it, cx);
  t.format.bold = flag(o, "bold", false);
  static const std::pair<const char*, TextAlign> aligns[] = {
      {"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}};
  const std::string align = text(o, "align", "left");
  auto a =
      std::find_if(std::begin(aligns), std::end(aligns), [&](const auto& p) { return align == p.first; });
  // An unknown word is an error, but an align that is not a string has already become "left" in
  // text().
  if (a == std::end(aligns)) cx.fail("bad align \"" + align + "\"");
  t.format.align = a->second;
  t.format.letterSpacing = number(o, "letterSpacing", 0);
  t.format.leading = number(o, "leading", 0);
  t.width = number(o, "width", 0);
  t.height = number(o, "height", 0);
  t.wrap = flag(o, "wrap", false);
  // Wrapped text is multiline unless the data says otherwise.
  t.multiline = flag(o, "multiline", t.wrap);
  t.shrink = flag(o, "shrink", false);
  t.input = flag(o, "input", false);
  t.maxChars = whole(number(o, "maxChars", 0));
  if (auto it = o.find("outline"); it != o.end()) {
    if (!it->is_object()) cx.fail("\"outline\" wants {color, width}");
    t.outlineColor = colorOf(it->value("color", Json("#000000")), cx);
    t.outlineWidth = number(*it, "width", 1);
  }
  return t;
}

// Declared ahead because childOf() and symbolOf() call each other for inline clips.
ClipSymbol symbolOf(const std::string& name, const Json& doc, const Context& cx);

ChildSpec childOf(const Json& o, const Context& cx) {
  if (!o.is_object()) cx.fail("a child must be an object");
  ChildSpec c;
  c.name = text(o, "name");
  static const std::pair<const char*, ChildKind> kinds[] = {{"clip", ChildKind::Clip},
                                                            {"bitmap", ChildKind::Bitmap},
                                                            {"nineSlice", ChildKind::NineSlice},
                                                            {"text", ChildKind::Text},
                                                            {"shape", ChildKind::Shape}};
  const std::string kind = text(o, "kind", "clip");
  auto k = std::find_if(std::begin(kinds), std::end(kinds), [&](const auto& p) { return kind == p.first; });
  if (k == std::end(kinds)) cx.fail("child \"" + c.name + "\" has unknown kind \"" + kind + "\"");
  c.kind = k->second;
  c.props = propsOf(o);
  if (auto it = o.find("frames"); it != o.end()) {
    auto span = numbers(*it, 2, cx, "frames");
    c.firstFrame = whole(span[0]);
    c.lastFrame = whole(span[1]);
  }
  if (auto it = o.find("keys"); it != o.end()) {
    if (!it->is_array()) cx.fail("\"keys\" wants a list");
    for (const Json& key : *it) {
      Keyframe kf;
      kf.frame = whole(number(key, "frame", 1));
      kf.props = propsOf(key);
      kf.tween = flag(key, "tween", false);
      c.keys.push_back(kf);
    }
    // propsAt() walks the keys in frame order. The stable sort keeps file order for keys on the
    // same frame, and there the later one wins.
    std::stable_sort(c.keys.begin(), c.keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.frame < b.frame; });
  }
  // Only the name is kept. MovieClip::build() checks that such a sibling exists, since a mask may
  // be listed after the child it masks.
  c.mask = text(o, "mask");
  c.mouseEnabled = flag(o, "mouseEnabled", true);
  c.mouseChildren = flag(o, "mouseChildren", true);
  switch (c.kind) {
    case ChildKind::Clip:
      c.symbol = text(o, "symbol");
      if (auto it = o.find("params"); it != o.end()) {
        if (!it->is_object()) cx.fail("\"params\" wants {name: value}");
        for (const auto& [key, value] : it->items())
          c.params[key] = value.is_string() ? value.get<std::string>() : value.dump();
      }
      if (c.symbol.empty()) {
        // The same object is read twice, as a child (x, frames, keys) and as a symbol (fps,
        // labels, children). "frames" is therefore the child's span in its parent, and the inline
        // clip's own length is "frameCount".
        auto inlineSymbol = std::make_shared<ClipSymbol>(symbolOf(cx.symbol + "/" + c.name, o, cx));
        // symbolOf() defaults the class to the name. This undoes that, so an inline child that
        // happens to bear the name of a registered class is not made as that class unless it says
        // "class".
        inlineSymbol->className = text(o, "class");
        c.inlineClip = std::move(inlineSymbol);
      }
      break;
    case ChildKind::Bitmap:
    case ChildKind::NineSlice:
      c.image = text(o, "image");
      if (c.image.empty()) cx.fail("child \"" + c.name + "\" needs an image");
      if (c.kind == ChildKind::NineSlice) {
        // A missing grid arrives as a null value, which numbers() rejects with the usual message.
        auto g = numbers(o.value("grid", Json()), 4, cx, "grid");
        c.grid = {g[0], g[1], g[2], g[3]};
        c.width = number(o, "width", 0);
        c.height = number(o, "height", 0);
      }
      break;
    case ChildKind::Text:
      c.text = textOf(o, cx);
      break;
    case ChildKind::Shape:
      if (auto it = o.find("shapes"); it != o.end() && it->is_array()) {
        for (const Json& s : *it) c.shapes.push_back(shapeOf(s, cx));
      } else {
        // Without a list the child object itself is the shape, so {"kind": "shape", "circle": [0,
        // 0, 5]} is enough.
        c.shapes.push_back(shapeOf(o, cx));
      }
      break;
  }
  return c;
}

ClipSymbol symbolOf(const std::string& name, const Json& doc, const Context& cx) {
  if (!doc.is_object()) cx.fail("the data must be an object");
  ClipSymbol s;
  s.name = text(doc, "name", name);
  s.className = text(doc, "class", s.name);
  s.fps = number(doc, "fps", 30);
  // MovieClip::tick() divides by the frame rate, so zero and negative rates are refused here.
  if (!(s.fps > 0)) cx.fail("fps must be above 0");
  if (auto it = doc.find("labels"); it != doc.end()) {
    if (!it->is_object()) cx.fail("\"labels\" wants {label: frame}");
    for (const auto& [label, frame] : it->items()) {
      if (!frame.is_number_integer()) cx.fail("label \"" + label + "\" wants a frame number");
      s.labels.emplace_back(label, whole(frame.get<double>()));
    }
    // The JSON object yields its labels by name, not in file order. After the stable sort, labels
    // on one frame stay alphabetical, and currentLabel() reports the last of them.
    std::stable_sort(s.labels.begin(), s.labels.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
  }
  if (auto it = doc.find("events"); it != doc.end()) {
    if (!it->is_object()) cx.fail("\"events\" wants {frame: event}");
    for (const auto& [frame, ev] : it->items()) {
      int f = 0;
      try {
        // JSON keys are strings, so the frame number has to be converted. The keys come in text
        // order, "10" before "2", but the int-keyed map puts them in numeric order.
        f = std::stoi(frame);
      } catch (const std::exception&) {
        cx.fail("event frame \"" + frame + "\" is not a number");
      }
      auto add = [&](const Json& e) {
        if (e.is_string())
          s.events[f].push_back({e.get<std::string>(), false});
        else if (e.is_object())
          s.events[f].push_back({text(e, "type"), flag(e, "bubbles", false)});
        else
          cx.fail("an event is a name or {type, bubbles}");
      };
      if (ev.is_array()) {
        for (const Json& e : ev) add(e);
      } else {
        add(ev);
      }
    }
  }
  if (auto it = doc.find("children"); it != doc.end()) {
    if (!it->is_array()) cx.fail("\"children\" wants a list");
    for (const Json& c : *it) s.children.push_back(childOf(c, cx));
  }
  // The default length is the highest frame mentioned anywhere: a child spanning 3 to 10, a key on
  // 12 and a label on 20 give 20 frames. A lastFrame of 0 adds nothing. An explicit frameCount
  // replaces the result, even with a smaller number.
  int last = 1;
  for (const auto& c : s.children) {
    last = std::max({last, c.firstFrame, c.lastFrame});
    for (const auto& k : c.keys) last = std::max(last, k.frame);
  }
  for (const auto& l : s.labels) last = std::max(last, l.second);
  for (const auto& e : s.events) last = std::max(last, e.first);
  s.frames = whole(number(doc, "frameCount", last));
  if (s.frames < 1) cx.fail("frameCount must be at least 1");
  return s;
}

}  // namespace

ClipSymbol parseClipSymbol(const std::string& name, const std::string& json) {
  const Context cx{name};
  Json doc;
  try {
    doc = Json::parse(json);
  } catch (const Json::parse_error& e) {
    // Turns the JSON library's exception into a ClipError, so callers handle malformed text like
    // other bad clip data.
    cx.fail(std::string("does not parse: ") + e.what());
  }
  return symbolOf(name, doc, cx);
}

}  // namespace rf
