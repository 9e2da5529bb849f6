/*
 * Ties alias texts to the model classes they stand for in the shared record registry.
 */
#include "model/ModelRecords.h"

#include "core/Record.h"
#include "model/Player.h"
#include "model/Reward.h"
#include "model/Settings.h"
#include "model/Social/FriendObject.h"
#include "model/Social/RaidObject.h"

namespace rf {

void registerModelRecords() {
  // Each text has to equal what the class returns from alias(), as "ChestCard" does; a new record
  // class needs its own line here.
  auto& r = RecordRegistry::instance();
  r.add<Tile>("Tile");
  r.add<Player>("Player");
  r.add<CardCollection>("CardCollection");
  r.add<Card>("Card");
  r.add<BoosterCard>("BoosterCard");
  r.add<ItemCard>("ItemCard");
  r.add<UnitCard>("UnitCard");
  r.add<StrategyCard>("StrategyCard");
  r.add<ChestCard>("ChestCard");
  r.add<Reward>("Reward");
  r.add<Settings>("Settings");
  r.add<FriendObject>("FriendObject");
  r.add<RaidObject>("RaidObject");
  r.add<AlbumAchievements>("AlbumAchievements");
  r.add<DailyQuest>("DailyQuest");
}

}  // namespace rf
