#pragma once
// The player avatars, "Avatar_1" to "Avatar_15". Loads only what is missing; clearAvatars frees
// all but the avatar in use of the player last given.
#include <string>
#include <string_view>
#include <vector>

#include "ui/Bitmaps/ImageCache.h"

namespace rf {

class AvatarCollection : public ImageCache<AvatarCollection> {
 public:
  // What the cache remembers of the player record last given to loadAvatar.
  struct PlayerAvatars {
    std::string inUse;
    std::vector<std::string> unlocked;
  };

  static inline std::vector<std::string> loadedImages;
  static inline std::string currentImageName;
  static inline PlayerAvatars player;
  static inline std::vector<std::string> allNames;  // the rule book's avatar names, in order

  static void loadAvatars(Completion done, bool unlocked = false);
  static void loadAvatar(const std::string& name, Completion done, const PlayerAvatars* forPlayer = nullptr);
  static void clearAvatars();
  // Decodes the avatars of these names that are not cached ahead of a loadAvatars.
  static void decodeAhead(const std::vector<std::string>& names);
  static bool hasBitmap(std::string_view name) { return has(name); }
  static void reset();
};

}  // namespace rf
