#pragma once
// The rule book: every constant, table, formula and random draw of the game, one topic a part.
// Never instantiated; every member is static. Draws take the rules' random source, so a seed
// replays them.
#include "model/rules/AlbumRules.h"
#include "model/rules/CoreRules.h"
#include "model/rules/DeckRules.h"
#include "model/rules/EnemyRules.h"
#include "model/rules/FactoryRules.h"
#include "model/rules/InvasionRules.h"
#include "model/rules/MiningRules.h"
#include "model/rules/ProgressionRules.h"
#include "model/rules/RaidRules.h"
#include "model/rules/ReelRules.h"
#include "model/rules/RewardRules.h"
#include "model/rules/StrengthRules.h"

namespace rf {

struct GAMERULES final : CoreRules,
                         FactoryRules,
                         EnemyRules,
                         StrengthRules,
                         RewardRules,
                         ProgressionRules,
                         MiningRules,
                         InvasionRules,
                         DeckRules,
                         AlbumRules,
                         RaidRules,
                         ReelRules {
  GAMERULES() = delete;
};

}  // namespace rf
