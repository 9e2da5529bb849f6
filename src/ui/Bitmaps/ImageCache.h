#pragma once
// The process-wide caches of decoded pictures, one per screen family, each keyed by text. Every
// family is this template with a short definition of its own: which files a load queues, whether
// it skips what is cached and what it frees. A batch caches its files one after another and calls
// its completion once, after the last; a picture that fails is logged and skipped. The files of a
// batch are decoded side by side ahead of their turn.
//
// getBitmap hands out a new display image over the cached pixels. Freeing a picture empties the
// display images made from it, so nothing keeps freed pixels alive.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Events.h"
#include "core/Log.h"
#include "engine/display/Bitmap.h"
#include "ui/Bitmaps/BitmapLoader.h"

namespace rf {

template <class Family>
class ImageCache {
 public:
  using Completion = std::function<void()>;
  struct File {
    std::string path;  // under "images/"
    std::string key;
  };

  // A new display image over the picture, or null (and a "NULL BITMAP: " line) when none.
  static std::shared_ptr<Bitmap> getBitmap(std::string_view key) { return viewOf(key, key); }

  static bool has(std::string_view key) { return state().table.count(std::string(key)) > 0; }

  // Frees the picture under the key, if any.
  static void removeBitmapData(std::string_view key) {
    auto& table = state().table;
    const auto it = table.find(std::string(key));
    if (it == table.end()) return;
    for (const auto& weak : it->second.views) {
      if (auto view = weak.lock(); view && view->image() == it->second.image) view->setImage(nullptr);
    }
    table.erase(it);
  }

  static EventDispatcher& events() {
    static EventDispatcher source;
    return source;
  }

  // Forgets every picture and any batch under way, for a fresh start in the same process.
  static void reset() {
    auto& s = state();
    if (s.loader) s.loader->disposed = true;
    BitmapLoader::forgetAhead(pathsOf(s.queue));
    s = State{};
  }

  // Decodes these files ahead for a batch soon to come (see BitmapLoader::decodeAhead).
  static void decodeAhead(const std::vector<File>& files) { BitmapLoader::decodeAhead(pathsOf(files)); }

 protected:
  struct Entry {
    std::shared_ptr<Image> image;
    std::vector<std::weak_ptr<Bitmap>> views;
  };
  struct State {
    std::map<std::string, Entry> table;
    std::vector<File> queue;
    bool skipCached = false;
    Completion done;
    std::shared_ptr<BitmapLoader> loader;
  };

  // Never destroyed: pictures must not outlive the engine's own process-wide state at exit.
  static State& state() {
    static State& s = *new State;
    return s;
  }

  static std::shared_ptr<Bitmap> viewOf(std::string_view key, std::string_view logged) {
    auto& table = state().table;
    const auto it = table.find(std::string(key));
    if (it == table.end()) {
      log::warn("NULL BITMAP: " + std::string(logged));
      return nullptr;
    }
    auto view = std::make_shared<Bitmap>(it->second.image, true);
    auto& views = it->second.views;
    std::erase_if(views, [](const auto& w) { return w.expired(); });
    views.push_back(view);
    return view;
  }

  // Starts a batch. With `freshTable` the earlier pictures are dropped without being freed:
  // display images made from them keep showing them.
  // NOLINTNEXTLINE(performance-unnecessary-value-param): `done` is moved; the check misreads templates
  static void loadBatch(std::vector<File> files, bool skipCached, Completion done, bool freshTable = false) {
    auto& s = state();
    const std::vector<File> earlier = s.loader ? std::move(s.queue) : std::vector<File>{};
    if (s.loader) s.loader->disposed = true;
    if (freshTable) s.table.clear();
    s.queue = std::move(files);
    s.skipCached = skipCached;
    s.done = std::move(done);
    s.loader = std::make_shared<BitmapLoader>();
    // The files are cached one after another, in order; they are read and decoded side by side.
    std::vector<File> wanted;
    for (const auto& file : s.queue) {
      if (!(skipCached && has(file.key))) wanted.push_back(file);
    }
    decodeAhead(wanted);
    std::vector<std::string> unwanted;
    for (const auto& file : earlier) {
      const auto same = [&](const File& f) { return f.path == file.path; };
      if (std::none_of(wanted.begin(), wanted.end(), same)) unwanted.push_back(file.path);
    }
    BitmapLoader::forgetAhead(unwanted);
    next(s.loader.get());
  }

  // Caches one picture outside any batch, with a loader of its own.
  static void loadSingle(File file, std::function<void(bool)> done) {
    auto loader = std::make_shared<BitmapLoader>();
    loader->loadBitmap(file.path, [loader, key = file.key, done = std::move(done)](std::shared_ptr<Image> image) {
      if (image) state().table[key] = Entry{std::move(image), {}};
      done(true);
    });
  }

 private:
  static std::vector<std::string> pathsOf(const std::vector<File>& files) {
    std::vector<std::string> paths;
    paths.reserve(files.size());
    for (const auto& file : files) paths.push_back(file.path);
    return paths;
  }

  static void next(const BitmapLoader* batch) {
    auto& s = state();
    if (s.loader.get() != batch) return;  // a newer batch took over
    while (!s.queue.empty() && s.skipCached && has(s.queue.front().key)) {
      BitmapLoader::forgetAhead({s.queue.front().path});  // cached meanwhile by a single load
      s.queue.erase(s.queue.begin());
    }
    if (s.queue.empty()) {
      auto done = std::move(s.done);
      s.done = nullptr;
      s.loader.reset();
      if (done) done();
      return;
    }
    const std::string path = s.queue.front().path;
    s.loader->loadBitmap(path, [batch](std::shared_ptr<Image> image) {
      auto& st = state();
      if (st.loader.get() != batch || st.queue.empty()) return;
      const std::string key = st.queue.front().key;
      st.queue.erase(st.queue.begin());
      if (image) st.table[key] = Entry{std::move(image), {}};
      next(batch);
    });
  }
};

}  // namespace rf
