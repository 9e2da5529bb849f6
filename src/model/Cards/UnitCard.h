#pragma once
// A viking: tribe, profession, gender and name, equipment levels, the attached booster, the
// battle state the battle resets for every fight, and the weakness that repeated deaths bring.
#include <memory>
#include <string>

#include "model/Cards/Card.h"

namespace rf {

class BoosterCard;
class Player;

class UnitCard : public Card {
 public:
  UnitCard();
  std::string_view alias() const override { return "UnitCard"; }
  void describe(Fields& f) override;

  void initAge();
  void increaseXP(double val);
  double getLevel() const;
  std::uint32_t getHP(const Player* player = nullptr) const;
  std::uint32_t getAttack(const Player* player = nullptr, std::string_view factionBonus = "neutral");
  double getArmorEffect(const Player* player = nullptr) const;
  void initBattle(const Player* player = nullptr);
  bool effectEnabled(std::string_view type) const;
  double getWeakRemainingTime() const;
  // Ends a weakness window that is over, so it changes the record.
  bool isWeak();

  bool alive = false;
  std::string profession;
  std::int32_t hp = 0;
  std::int32_t maxHP = 0;
  std::int32_t currentHP = 0;
  std::uint32_t attack = 0;
  std::uint32_t armorLvl = 0;
  std::uint32_t weaponLvl = 0;
  std::uint32_t trainingPoints = 0;
  std::string unitType;
  std::string unitName;
  std::uint32_t gender = 0;
  bool hasMoved = false;
  bool hasMorale = false;
  bool dodge = false;
  std::uint32_t stunned = 0;
  std::uint32_t enraged = 0;
  std::shared_ptr<BoosterCard> boosterCard;
  std::uint32_t runes = 0;
  std::uint32_t numKills = 0;
  std::string chieftainID;
  double chieftainLevel = nan();
  bool isTutorial = false;
  double age = nan();
  bool hidden = false;
  double deadTime = -1;
  double oldDeadTime = -1;
  std::uint32_t deadCount = 0;
  bool isRestored = false;
  bool levelUp = false;
  bool updateXP = false;
};

}  // namespace rf
