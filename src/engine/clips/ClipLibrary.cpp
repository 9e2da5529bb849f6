/*
 * Turns clip symbols into display objects. A symbol comes from data handed in or from a JSON file
 * parsed at the first request, and stays in symbols_ for later clips. make() picks a registered
 * factory or a plain MovieClip; for a factory it leaves the symbol in pending_, where the
 * MovieClip constructor takes it. That constructor builds the children of frame 1 through
 * makeChild(), which calls make() again for nested clips. Constructing a library makes it the one
 * current() returns.
 */
#include "engine/clips/ClipLibrary.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/clips/MovieClip.h"
#include "engine/display/Bitmap.h"
#include "engine/display/NineSlice.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"

namespace rf {

namespace {

ClipLibrary* currentLibrary = nullptr;
// Bounds make(), through depth_, and collectImages() alike: depths 0 to 31 pass, and the next
// level throws instead of exhausting the stack.
constexpr int kMaxNesting = 32;  // a clip that contains itself would never end

// Indexes without range checks. It relies on shapeOf() having required enough numbers for the
// kind, and exactly 2 or 4 for each path step.
void drawShape(Graphics& g, const ShapeOp& op) {
  g.lineStyle(op.lineWidth, op.lineColor, op.lineAlpha);
  if (op.fill) g.beginFill(*op.fill, op.fillAlpha);
  const auto& n = op.numbers;
  switch (op.kind) {
    case ShapeOp::Rect:
      g.drawRect(n[0], n[1], n[2], n[3]);
      break;
    case ShapeOp::RoundRect:
      g.drawRoundRect(n[0], n[1], n[2], n[3], n[4]);
      break;
    case ShapeOp::Circle:
      g.drawCircle(n[0], n[1], n[2]);
      break;
    case ShapeOp::Ellipse:
      g.drawEllipse(n[0], n[1], n[2], n[3]);
      break;
    case ShapeOp::Path:
      for (std::size_t i = 0; i < op.path.size(); ++i) {
        const auto& p = op.path[i];
        // The first step only moves the pen, so just its first two numbers count even when it has
        // four.
        if (i == 0)
          g.moveTo(p[0], p[1]);
        else if (p.size() == 4)
          g.curveTo(p[0], p[1], p[2], p[3]);
        else
          g.lineTo(p[0], p[1]);
      }
      break;
  }
  if (op.fill) g.endFill();
  g.lineStyle(0);
}

std::shared_ptr<TextField> makeText(const TextSpec& t) {
  auto field = std::make_shared<TextField>();
  field->setFormat(t.format);
  field->setWordWrap(t.wrap);
  field->setMultiline(t.multiline);
  // Without a width the field keeps its own sizing, and a height given alone has no effect.
  if (t.width > 0) field->setSize(t.width, t.height);
  field->setShrinkToFit(t.shrink);
  if (t.outlineColor) field->setOutline(*t.outlineColor, t.outlineWidth);
  if (t.input) field->setType(TextFieldType::Input);
  field->setMaxChars(t.maxChars);
  field->setText(t.text);
  return field;
}

}  // namespace

ClipLibrary::ClipLibrary(std::filesystem::path folder, ImageSource& images)
    : folder_(std::move(folder)), images_(images), previous_(currentLibrary) {
  currentLibrary = this;
}

ClipLibrary::~ClipLibrary() {
  // If another library became current after this one, it stays current.
  if (currentLibrary == this) currentLibrary = previous_;
}

ClipLibrary* ClipLibrary::current() { return currentLibrary; }

void ClipLibrary::addSymbol(const std::string& name, const std::string& json) {
  // Parsing comes before the store, so bad data throws and leaves an earlier symbol of that name
  // in place.
  symbols_[name] = std::make_shared<const ClipSymbol>(parseClipSymbol(name, json));
}

std::shared_ptr<const ClipSymbol> ClipLibrary::symbol(std::string_view name) {
  if (auto it = symbols_.find(name); it != symbols_.end()) return it->second;
  const std::filesystem::path file = folder_ / (std::string(name) + ".json");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ClipError("no clip \"" + std::string(name) + "\" (" + file.string() + ")");
  std::ostringstream text;
  text << in.rdbuf();
  auto parsed = std::make_shared<const ClipSymbol>(parseClipSymbol(std::string(name), text.str()));
  // Reached only when parsing succeeded: a file that fails is not remembered and is read again at
  // the next request.
  symbols_.emplace(std::string(name), parsed);
  return parsed;
}

// Looks only for the file's existence; symbol() can still throw when the content does not parse.
bool ClipLibrary::hasSymbol(std::string_view name) {
  if (symbols_.find(name) != symbols_.end()) return true;
  return std::filesystem::exists(folder_ / (std::string(name) + ".json"));
}

std::shared_ptr<DisplayObject> ClipLibrary::make(std::string_view name) { return make(symbol(name)); }

std::shared_ptr<DisplayObject> ClipLibrary::make(std::shared_ptr<const ClipSymbol> s) {
  if (depth_ >= kMaxNesting)
    throw ClipError("clip \"" + s->name + "\" nests too deep (does it contain itself?)");
  // Counts the make() calls now on the stack. The destructor lowers the count on return and on a
  // throw alike, so a failed clip does not use up depth for later ones.
  struct Depth {
    int& d;
    explicit Depth(int& v) : d(++v) {}
    ~Depth() { --d; }
  } depth(depth_);
  auto factory = factories_.find(s->className);
  if (factory == factories_.end()) return std::make_shared<MovieClip>(std::move(s));
  // A factory can lead to further make() calls, so the symbol pending outside is set aside and put
  // back on both the normal and the throwing path. That also drops a symbol the factory never
  // took.
  auto saved = std::move(pending_);
  pending_ = s;
  std::shared_ptr<DisplayObject> made;
  try {
    made = factory->second();
  } catch (...) {
    pending_ = std::move(saved);
    throw;
  }
  pending_ = std::move(saved);
  return made;
}

std::vector<std::string> ClipLibrary::imagePaths(std::string_view name) {
  std::vector<std::string> out;
  collectImages(*symbol(name), out, 0);
  std::sort(out.begin(), out.end());
  // std::unique removes only neighbouring duplicates, hence the sort before it.
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

void ClipLibrary::collectImages(const ClipSymbol& s, std::vector<std::string>& out, int depth) {
  if (depth >= kMaxNesting)
    throw ClipError("clip \"" + s.name + "\" nests too deep (does it contain itself?)");
  for (const ChildSpec& c : s.children) {
    if (!c.image.empty()) out.push_back(c.image);
    if (c.inlineClip) collectImages(*c.inlineClip, out, depth + 1);
    if (!c.symbol.empty()) collectImages(*symbol(c.symbol), out, depth + 1);
  }
}

// Empties pending_ as it hands the symbol over, so a MovieClip() constructed next, such as a
// child, does not get the same symbol.
std::shared_ptr<const ClipSymbol> ClipLibrary::takePending() { return std::exchange(pending_, nullptr); }

std::shared_ptr<DisplayObject> ClipLibrary::makeChild(const ChildSpec& spec) {
  std::shared_ptr<DisplayObject> object;
  switch (spec.kind) {
    case ChildKind::Clip:
      object = spec.inlineClip ? make(spec.inlineClip) : make(spec.symbol);
      break;
    case ChildKind::Bitmap:
      object = std::make_shared<Bitmap>(images_.image(spec.image));
      break;
    case ChildKind::NineSlice: {
      auto slice = std::make_shared<NineSlice>(images_.image(spec.image), spec.grid);
      // A side left at 0 keeps the slice's present size: width 200 with height 0 becomes 200 by
      // slice->height().
      if (spec.width > 0 || spec.height > 0) {
        slice->setSize(spec.width > 0 ? spec.width : slice->width(),
                       spec.height > 0 ? spec.height : slice->height());
      }
      object = slice;
      break;
    }
    case ChildKind::Text:
      object = makeText(spec.text);
      break;
    case ChildKind::Shape: {
      // The ops are replayed once per ChildSpec. Later instances share that drawing, so changing
      // spec.shapes after the first use would not show.
      if (!spec.drawing) {
        auto drawing = std::make_shared<Graphics>();
        for (const ShapeOp& op : spec.shapes) drawShape(*drawing, op);
        spec.drawing = drawing;
      }
      auto shape = std::make_shared<Shape>();
      shape->graphics().shareFrom(*spec.drawing);
      object = shape;
      break;
    }
  }
  object->setName(spec.name);
  const ChildProps& p = spec.props;
  // Props absent from the data are skipped, which leaves the object's own defaults.
  if (p.x) object->setX(*p.x);
  if (p.y) object->setY(*p.y);
  if (p.scaleX) object->setScaleX(*p.scaleX);
  if (p.scaleY) object->setScaleY(*p.scaleY);
  if (p.rotation) object->setRotation(*p.rotation);
  if (p.alpha) object->setAlpha(*p.alpha);
  if (p.visible) object->setVisible(*p.visible);
  object->setMouseEnabled(spec.mouseEnabled);
  if (auto* container = object->asContainer()) container->setMouseChildren(spec.mouseChildren);
  // Comes last because setParams() calls configure(), which thus finds the name and props set. The
  // object has no parent yet at that point, and without params configure() is not called from
  // here.
  if (!spec.params.empty()) {
    if (auto* clip = dynamic_cast<MovieClip*>(object.get())) clip->setParams(spec.params);
  }
  return object;
}

}  // namespace rf
