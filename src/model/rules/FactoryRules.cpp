/*
 * Builds new cards and tile contents from weighted draws, and converts between line-up numbers and
 * tribe lists. getCard is the central path: it settles the tier, draws the kind of card, then
 * leaves the details to getUnit or getBooster. A unit's gender and name are fixed last because
 * they depend on its tier and profession. The draws share one random source, so adding, removing
 * or reordering one changes what a given seed produces afterwards.
 */
#include "model/rules/FactoryRules.h"

#include <algorithm>
#include <cmath>

#include "model/Cards/BoosterCard.h"
#include "model/Cards/ItemCard.h"
#include "model/Cards/StrategyCard.h"
#include "model/Cards/UnitCard.h"
#include "model/Kinds.h"
#include "model/NumberText.h"
#include "model/UnitNames.h"
#include "model/rules/GAMERULES.h"

namespace rf {

namespace {

// The position in this table is the setup ID, so reordering rows changes the meaning of existing
// IDs. Each mix of three tribes appears once, with a repeated tribe first: UNIT2, UNIT2, UNIT1 is
// ID 5, while UNIT1, UNIT2, UNIT2 is not listed.
const std::vector<std::vector<std::string>> LINE_UPS = {
    {"UNIT1", "UNIT2", "UNIT3"}, {"UNIT1", "UNIT1", "UNIT1"}, {"UNIT1", "UNIT1", "UNIT2"},
    {"UNIT1", "UNIT1", "UNIT3"}, {"UNIT2", "UNIT2", "UNIT2"}, {"UNIT2", "UNIT2", "UNIT1"},
    {"UNIT2", "UNIT2", "UNIT3"}, {"UNIT3", "UNIT3", "UNIT3"}, {"UNIT3", "UNIT3", "UNIT1"},
    {"UNIT3", "UNIT3", "UNIT2"},
};

// Professions whose gender follows from the tier; byTier is indexed by the tier less one.
struct FixedGender {
  std::string_view profession;
  std::uint32_t byTier[3];
};
// A profession absent from this table gets a random gender in initGender. A tier 2 berserker gets
// 1, a tier 1 or 3 berserker 0.
const FixedGender FIXED_GENDERS[] = {
    {kind::BERSERKER, {0, 1, 0}},
    {kind::ROGUE, {1, 0, 1}},
    {kind::SHAMAN, {0, 0, 1}},
    {kind::CHIEFTAIN, {1, 0, 1}},
};

constexpr int GENDERS = 2;
constexpr int BLANK_KINDS = 3;
constexpr int TILE_BOOSTER_KINDS = 5;
// Zero-based, so this is the third card of the purchase.
constexpr std::size_t FIRST_PURCHASE_CHIEFTAIN_PLACE = 2;

// The order must match the weights in MOB_SETUP_CHANCE, because getUnitSetup casts the drawn index
// to this type.
enum class SetupPattern { OneTribe, TwoTribes, AllTribes };

bool isBooster(const std::shared_ptr<Card>& c) { return c->TYPE == kind::BOOSTER; }

// Text comparison of two number fields, as the sorts compare them.
int compareText(double a, double b) { return numberText(a).compare(numberText(b)); }

}  // namespace

// Fractional tiers use the row below them: 2.5 takes the tier 2 weights.
const std::vector<double>& FactoryRules::boosterEffectChance(double tier) {
  if (tier >= 3) return BOOSTER_EFFECT_CHANCE3;
  if (tier >= 2) return BOOSTER_EFFECT_CHANCE2;
  return BOOSTER_EFFECT_CHANCE1;
}

// Asking for a booster guarantees one. Any other type is a tribe that counts only if the kind draw
// yields a unit, so a tribe request can still return a booster.
std::shared_ptr<Card> FactoryRules::getCard(std::string_view type, double tier, double boosterEffectTier,
                                            bool isRandom, bool isRestored) {
  bool isRare = false;
  // Random and restored cards skip this roll entirely and consume no draw. For the others a roll
  // below 7 raises the tier by one and marks the card rare.
  if (tier < GAMERULES::NUM_BOARDS && !isRandom && !isRestored) {
    const double roll = GAMERULES::perMilleDraw();
    if (roll < MOB_TIER_CHANCE) {
      isRare = true;
      tier += 1;
    }
  }
  // Also lowers a requested tier that was above the limit from the start.
  if (tier > GAMERULES::NUM_BOARDS) tier = GAMERULES::NUM_BOARDS;

  std::string cardKind(kind::BOOSTER);
  if (type != kind::BOOSTER) {
    const double at = GAMERULES::getTier(CARD_CHANCE);
    cardKind = CARD_TYPES[static_cast<std::size_t>(at)];
  }

  std::shared_ptr<Card> card;
  if (cardKind == kind::UNIT) {
    auto unit = getUnit(type, tier);
    // Rolled before isRestored is tested, so a restored unit consumes this draw too but gets no
    // profession.
    const double roll = GAMERULES::perMilleDraw();
    if (roll < MOB_PROFESSION_CHANCE && !isRestored) {
      const int p = GAMERULES::pick(static_cast<int>(GAMERULES::MOB_PROFESSION_TYPES.size()));
      unit->profession = GAMERULES::MOB_PROFESSION_TYPES[static_cast<std::size_t>(p)];
    }
    // Must follow the profession, which can dictate the gender; that is why getUnit was called
    // without setGender.
    initGender(*unit);
    card = unit;
  } else {
    auto booster = getBooster(tier, boosterEffectTier);
    // getBooster uses the tier only to choose its weights and does not store it on the card.
    booster->tier = tier;
    card = booster;
  }
  card->isRare = isRare;
  return card;
}

// Leave setGender off when a profession will be assigned afterwards, and call initGender once it
// is set, as getCard and getRandomCards do.
std::shared_ptr<UnitCard> FactoryRules::getUnit(std::string_view type, double tier, bool setGender) {
  auto unit = std::make_shared<UnitCard>();
  unit->tier = tier;
  unit->unitType = std::string(type);
  if (setGender) initGender(*unit);
  return unit;
}

// An effectTier of -1 or an omitted effectType is drawn at random. A drawn effect tier is an index
// from 0 to 2, and the caller has to set the card's own tier.
std::shared_ptr<BoosterCard> FactoryRules::getBooster(double tier, double effectTier,
                                                      std::string_view effectType) {
  if (tier > GAMERULES::NUM_TIERS) tier = GAMERULES::NUM_TIERS;
  auto booster = std::make_shared<BoosterCard>();
  if (!effectType.empty()) {
    booster->effectType = std::string(effectType);
  } else {
    const int k = GAMERULES::pick(static_cast<int>(BOOSTER_TYPES.size()));
    booster->effectType = BOOSTER_TYPES[static_cast<std::size_t>(k)];
  }
  booster->effectTier = effectTier != -1 ? effectTier : GAMERULES::getTier(boosterEffectChance(tier));
  return booster;
}

std::shared_ptr<ItemCard> FactoryRules::getItem(double) { return std::make_shared<ItemCard>(); }

std::shared_ptr<StrategyCard> FactoryRules::getStratgeyCard(std::string_view type) {
  auto card = std::make_shared<StrategyCard>();
  card->strategyType = std::string(type);
  return card;
}

void FactoryRules::initGender(UnitCard& card, bool ignoreName) {
  const FixedGender* fixed = nullptr;
  for (const auto& g : FIXED_GENDERS) {
    if (g.profession == card.profession) fixed = &g;
  }
  if (fixed) {
    // Only whole tiers 1 to 3 have an entry; other values give gender 0 and keep the index inside
    // the array.
    const bool known = card.tier >= 1 && card.tier <= 3 && card.tier == std::floor(card.tier);
    card.gender = known ? fixed->byTier[static_cast<std::size_t>(card.tier) - 1] : 0;
  } else {
    card.gender = static_cast<std::uint32_t>(GAMERULES::pick(GENDERS));
  }
  // Asked for last, when tier, profession and gender are all settled on the card.
  card.unitName = ignoreName ? "" : UnitNames::getName(card);
}

// Returns boosters first, highest tier leading, then the other cards grouped by tribe. A first
// purchase is guaranteed a booster and a tier 1 chieftain.
std::vector<std::shared_ptr<Card>> FactoryRules::getRandomCards(int num, bool firstPurchase) {
  std::vector<std::shared_ptr<Card>> cards;
  for (int i = 0; i < num; ++i) {
    const std::string tribe = GAMERULES::getRandomMob();
    // getTier yields an index from 0, hence the added 1.
    const double tier = GAMERULES::getTier(CHANCE_UNIT_TIERS) + 1;
    const std::string_view requested = (firstPurchase && i == 0) ? kind::BOOSTER : std::string_view(tribe);
    // Passing isRandom keeps getCard from promoting a tier that has already been drawn here.
    cards.push_back(getCard(requested, tier, -1, true));
  }
  if (firstPurchase) {
    auto chieftain = getUnit(GAMERULES::getRandomMob(), 1);
    chieftain->profession = kind::CHIEFTAIN;
    chieftain->originalTribe = kind::ALL;
    initGender(*chieftain);
    // Replaces the third card so that a larger purchase keeps its size; with num at 2 the
    // chieftain is appended and three cards come back.
    if (cards.size() > FIRST_PURCHASE_CHIEFTAIN_PLACE)
      cards[FIRST_PURCHASE_CHIEFTAIN_PLACE] = chieftain;
    else
      cards.push_back(chieftain);
  }

  std::vector<std::shared_ptr<Card>> boosters;
  std::vector<std::shared_ptr<Card>> others;
  for (auto& c : cards) (isBooster(c) ? boosters : others).push_back(c);
  // Within a tribe the higher tier comes first, then profession and xp decide. The stable sort
  // leaves full ties in the order they were drawn.
  std::stable_sort(others.begin(), others.end(), [](const auto& a, const auto& b) {
    auto* ua = dynamic_cast<const UnitCard*>(a.get());
    auto* ub = dynamic_cast<const UnitCard*>(b.get());
    const std::string ta = ua ? ua->unitType : "";
    const std::string tb = ub ? ub->unitType : "";
    if (ta != tb) return ta < tb;
    if (int c = compareText(a->tier, b->tier)) return c > 0;
    const std::string pa = ua ? ua->profession : "";
    const std::string pb = ub ? ub->profession : "";
    if (pa != pb) return pa < pb;
    return compareText(a->xp, b->xp) < 0;
  });
  std::stable_sort(boosters.begin(), boosters.end(),
                   [](const auto& a, const auto& b) { return compareText(a->tier, b->tier) > 0; });
  boosters.insert(boosters.end(), others.begin(), others.end());
  return boosters;
}

std::string FactoryRules::getRandomTileType() {
  const double at = GAMERULES::getTier(TILE_TYPES_CHANCE);
  std::string type = TILE_TYPES[static_cast<std::size_t>(at)];
  // Only blanks get a number from 1 to 3 appended; other types are returned as the table spells
  // them.
  if (type == kind::BLANK) type += std::to_string(GAMERULES::pick(BLANK_KINDS) + 1);
  return type;
}

std::string FactoryRules::getRandomBooster() {
  return std::string(kind::BOOSTER) + std::to_string(GAMERULES::pick(TILE_BOOSTER_KINDS) + 1);
}

std::vector<std::string> FactoryRules::getUnitSetupByID(double id) {
  // Negative, fractional, too large and NaN IDs give an empty list. The range test is written
  // negated so that NaN fails it as well.
  if (!(id >= 0 && id < static_cast<double>(LINE_UPS.size())) || id != std::floor(id)) return {};
  return LINE_UPS[static_cast<std::size_t>(id)];
}

std::uint32_t FactoryRules::getUnitSetup() {
  const auto pattern = static_cast<SetupPattern>(static_cast<int>(GAMERULES::getTier(MOB_SETUP_CHANCE)));
  std::vector<std::string> lineUp;
  if (pattern == SetupPattern::OneTribe) {
    const std::string a = GAMERULES::getRandomMob();
    lineUp = {a, a, a};
  } else if (pattern == SetupPattern::TwoTribes) {
    const std::string a = GAMERULES::getRandomMob();
    // Redrawn until it differs from the first, so the number of draws consumed varies.
    std::string b = GAMERULES::getRandomMob();
    while (b == a) b = GAMERULES::getRandomMob();
    // The repeated tribe goes first to match LINE_UPS. With a as UNIT1 and b as UNIT2 this finds
    // ID 5.
    lineUp = {b, b, a};
  } else {
    lineUp = {"UNIT1", "UNIT2", "UNIT3"};
  }
  return getSetupByUnits(lineUp);
}

// Compares tribe by tribe in order. A list that matches no row returns 0, which is also the ID of
// the line-up with all three tribes.
std::uint32_t FactoryRules::getSetupByUnits(const std::vector<std::string>& tribes) {
  for (std::size_t id = 0; id < LINE_UPS.size(); ++id) {
    if (LINE_UPS[id] == tribes) return static_cast<std::uint32_t>(id);
  }
  return 0;
}

// Repeats the line-up three times in sequence, giving nine units, or none for an invalid setup ID.
// The difficulty is rounded down to the tier, so 2.7 gives tier 2 units.
std::vector<std::shared_ptr<UnitCard>> FactoryRules::getUnits(double setupID, double difficulty) {
  const double tier = std::floor(difficulty);
  const auto lineUp = getUnitSetupByID(setupID);
  std::vector<std::shared_ptr<UnitCard>> units;
  for (int round = 0; round < 3; ++round) {
    for (const auto& tribe : lineUp) units.push_back(getUnit(tribe, tier, true));
  }
  return units;
}

}  // namespace rf
