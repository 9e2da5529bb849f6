#pragma once
// The designed clips of the game: symbols read from JSON files in a folder (NAME.json), and the
// C++ classes registered for them. A nested clip whose symbol names a registered class is made
// as that class, so screens find their own behaviour in designed data.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clips/ClipSymbol.h"
#include "engine/clips/ImageSource.h"
#include "engine/display/DisplayObject.h"

namespace rf {

class ClipLibrary {
 public:
  ClipLibrary(std::filesystem::path folder, ImageSource& images);
  ~ClipLibrary();
  ClipLibrary(const ClipLibrary&) = delete;
  ClipLibrary& operator=(const ClipLibrary&) = delete;

  static ClipLibrary* current();

  // A symbol from data in hand (tests, generated clips); replaces one of the same name.
  void addSymbol(const std::string& name, const std::string& json);
  // The symbol, read from its file on first use; throws ClipError when there is none.
  std::shared_ptr<const ClipSymbol> symbol(std::string_view name);
  bool hasSymbol(std::string_view name);

  // Clips of `className` (a symbol's "class", by default its name) are made as T. T must be
  // default-constructible and derive from MovieClip; its base takes the symbol being made.
  template <class T>
  void registerClass(const std::string& className) {
    factories_[className] = [] { return std::shared_ptr<DisplayObject>(std::make_shared<T>()); };
  }

  // An instance of the symbol: its registered class, or a plain MovieClip.
  std::shared_ptr<DisplayObject> make(std::string_view symbol);
  std::shared_ptr<DisplayObject> make(std::shared_ptr<const ClipSymbol> symbol);
  // An instance as T; throws ClipError when the symbol makes something else.
  template <class T>
  std::shared_ptr<T> makeAs(std::string_view symbol) {
    auto made = std::dynamic_pointer_cast<T>(make(symbol));
    if (!made) throw ClipError("clip \"" + std::string(symbol) + "\" is not of the wanted class");
    return made;
  }
  // Every image the symbol and the symbols it nests show, so they can be loaded ahead.
  std::vector<std::string> imagePaths(std::string_view symbol);
  // A child of a designed clip, made as its description in the data says.
  std::shared_ptr<DisplayObject> makeChild(const ChildSpec& spec);

  ImageSource& images() { return images_; }

  // For MovieClip(): the symbol a registered class is being made for.
  std::shared_ptr<const ClipSymbol> takePending();

 private:
  void collectImages(const ClipSymbol& symbol, std::vector<std::string>& out, int depth);

  std::filesystem::path folder_;
  ImageSource& images_;
  std::map<std::string, std::shared_ptr<const ClipSymbol>, std::less<>> symbols_;
  std::map<std::string, std::function<std::shared_ptr<DisplayObject>()>, std::less<>> factories_;
  std::shared_ptr<const ClipSymbol> pending_;
  int depth_ = 0;
  ClipLibrary* previous_;
};

}  // namespace rf
