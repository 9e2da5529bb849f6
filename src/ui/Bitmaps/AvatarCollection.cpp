/*
 * Queues avatar pictures by name, as a batch or singly, and records each queued name in
 * loadedImages before its picture arrives. clearAvatars later walks that list to free pictures.
 * The player record handed to loadAvatar supplies both the unlocked names for loadAvatars and the
 * one avatar that clearAvatars spares.
 */
#include "ui/Bitmaps/AvatarCollection.h"

#include <algorithm>

namespace rf {
namespace {

std::string fileOf(const std::string& name) { return "/avatars/" + name + ".png"; }

void remember(const std::string& name) {
  auto& loaded = AvatarCollection::loadedImages;
  if (std::find(loaded.begin(), loaded.end(), name) == loaded.end()) loaded.push_back(name);
}

}  // namespace

void AvatarCollection::loadAvatars(Completion done, bool unlocked) {
  std::vector<File> files;
  for (const auto& name : unlocked ? player.unlocked : allNames) {
    if (has(name)) continue;
    if (!isImageKey(name)) {
      log::warn("NULL BITMAP: " + name);
      continue;
    }
    files.push_back({fileOf(name), name});
    remember(name);
  }
  loadBatch(std::move(files), true, std::move(done));
}

void AvatarCollection::loadAvatar(const std::string& name, Completion done, const PlayerAvatars* forPlayer) {
  // Stored before the early return below, so even a cached avatar updates which picture
  // clearAvatars keeps.
  if (forPlayer) player = *forPlayer;
  if (has(name) || !isImageKey(name)) {
    if (!isImageKey(name)) log::warn("NULL BITMAP: " + name);
    if (done) done();
    return;
  }
  currentImageName = name;
  remember(name);
  loadSingle({fileOf(name), name}, [done = std::move(done)](bool) {
    if (done) done();
  });
}

void AvatarCollection::decodeAhead(const std::vector<std::string>& names) {
  std::vector<File> files;
  for (const auto& name : names) {
    if (!has(name) && isImageKey(name)) files.push_back({fileOf(name), name});
  }
  ImageCache::decodeAhead(files);
}

void AvatarCollection::clearAvatars() {
  // A listed name whose picture failed to load has no table entry; removeBitmapData then does
  // nothing and the name just leaves the list.
  std::erase_if(loadedImages, [](const std::string& name) {
    if (name == player.inUse) return false;
    removeBitmapData(name);
    return true;
  });
}

void AvatarCollection::reset() {
  ImageCache::reset();
  loadedImages.clear();
  currentImageName.clear();
  player = {};
}

}  // namespace rf
