#include "model/rules/ReelRules.h"

#include <string>

#include "model/Cards/BoosterCard.h"
#include "model/Cards/UnitCard.h"
#include "model/Kinds.h"
#include "model/ModelServices.h"
#include "model/rules/GAMERULES.h"

namespace rf {

namespace {
constexpr int PLAIN_FACES = 4;
// Boosters of effect tiers 0, 1 and 2 in the pool, for each effect kind.
constexpr int POOL_BY_EFFECT_TIER[] = {8, 3, 1};
constexpr int BOOSTER_FACES = 3;
}  // namespace

std::vector<ReelFace> ReelRules::getSpinningVikings(double tier, std::string_view type) {
  // The faces only decorate a card already won, so they draw from the cosmetic source and a
  // reveal shown sooner or later leaves the rules' sequence as it was.
  ModelServices::Scope cosmetic(&ModelServices::cosmetic());
  std::vector<std::string> professions = GAMERULES::MOB_PROFESSION_TYPES;
  for (int i = 0; i < PLAIN_FACES; ++i) professions.push_back(GAMERULES::MOB_PROFESSION_DEFAULT);
  const std::vector<std::string> tribes =
      type == kind::ALL ? GAMERULES::MOB_TYPES : std::vector<std::string>{std::string(type)};

  std::vector<ReelFace> faces;
  for (const auto& profession : professions) {
    for (const auto& tribe : tribes) {
      auto unit = GAMERULES::getUnit(tribe, tier);
      unit->profession = profession;
      GAMERULES::initGender(*unit, true);
      faces.push_back({unit, false});
    }
  }
  if (tier < GAMERULES::NUM_TIERS) {
    const int at = GAMERULES::pick(static_cast<int>(tribes.size()));
    auto unit = GAMERULES::getUnit(tribes[static_cast<std::size_t>(at)], tier + 1);
    GAMERULES::initGender(*unit, true);
    faces.push_back({unit, true});
  }
  return faces;
}

std::vector<ReelFace> ReelRules::getSpinningBoosters() {
  ModelServices::Scope cosmetic(&ModelServices::cosmetic());
  std::vector<std::shared_ptr<BoosterCard>> pool;
  for (const auto& effectType : GAMERULES::BOOSTER_TYPES) {
    for (int effectTier = 0; effectTier < 3; ++effectTier) {
      for (int i = 0; i < POOL_BY_EFFECT_TIER[effectTier]; ++i) {
        auto b = std::make_shared<BoosterCard>();
        b->effectType = effectType;
        b->effectTier = effectTier;
        pool.push_back(b);
      }
    }
  }
  std::vector<ReelFace> faces;
  for (int i = 0; i < BOOSTER_FACES; ++i) {
    const int at = GAMERULES::pick(static_cast<int>(pool.size()));
    faces.push_back({pool[static_cast<std::size_t>(at)], true});
    pool.erase(pool.begin() + at);
  }
  return faces;
}

}  // namespace rf
