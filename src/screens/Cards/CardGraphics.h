#pragma once
// The one view of a card record, whatever its kind: a viking (portrait, level badge, attack, hit
// points, tribe flames, equipment and weakness marks), a strategy card, a chest, or a booster
// drawn whole. Strips, boxes, popups, the album and the battle screens all build one. The view
// draws the record it is given and never changes the rules' outcome; a tap on it sends the
// bubbling "CARD_SELECTED" (target the view) by one of three modes: strip item, plain tap, or
// instant press.
//
// The same class carries the card's timed effects: floating event labels one after another,
// the death overlay, the spin reel of the income reveal and the glows.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clips/MovieClip.h"
#include "engine/text/TextField.h"
#include "screens/Cards/CardTapRule.h"
#include "screens/Cards/StripItem.h"

namespace rf {

class Animator;
class BoosterCard;
class BoosterGraphics;
class Card;
class CardGlow;
class ChestGraphics;
class EnragedItem;
class FactionItem;
class HpMeter;
class IOSScrollArea;
class Player;
class UnitCard;
class UnitGraphics;
class XpMeter;

class CardGraphics : public MovieClip, public StripItem {
 public:
  static constexpr double kZoomScale = 1.125;
  static constexpr double kZoomSeconds = 0.5;
  static constexpr double kSelectPulseSeconds = 0.5;
  static constexpr double kSelectPulseLow = 0.5;
  static constexpr int kNameChars = 9;
  static constexpr double kAttackSpacing = 0;
  static constexpr double kNameSpacing = 0.5;
  static constexpr double kProfessionRepeatSeconds = 4;
  static constexpr double kProfessionBackAlpha = 0.7;
  static constexpr double kFlamePulseScale = 1.23;
  static constexpr double kFlamePulseSeconds = 0.5;
  static constexpr double kFlamePulseEvery = 0.51;
  static constexpr double kEventSeconds = 1;
  static constexpr double kSpinStepSeconds = 0.135;
  static constexpr double kSpinGlowSeconds = 2.7;

  // Colours of the attack number.
  static constexpr Rgb kAttackWeak = 0xFFADAD;
  static constexpr Rgb kAttackBonusOnGold = 0x3F3207;
  static constexpr Rgb kAttackBonus = 0xFFEE74;
  static constexpr Rgb kAttackPlain = 0xFFFFFF;
  // The outline round the attack: ink under the light colours, parchment under the dark one on
  // gold, which the enraged flame would otherwise swallow.
  static constexpr Rgb kAttackOutline = 0x1D1410;
  static constexpr Rgb kAttackOutlineOnGold = 0xF6E7B8;
  static constexpr double kAttackOutlineWidth = 2;

  CardGraphics();
  ~CardGraphics() override;

  // The bound record and its owner; `unitCard` is the same record when it is a viking.
  std::shared_ptr<Card> card;
  std::string TYPE;
  const Player* player = nullptr;
  bool isBattle = false;
  bool isEnemy = false;
  std::shared_ptr<UnitCard> unitCard;
  bool isSelected = false;
  bool isBoosted = false;
  bool swappable = false;
  Point originalLocation;

  // The named children hosts reach.
  DisplayObject& blankBg;
  MovieClip& unitItems;
  MovieClip& strategyIcon;
  TextField& strategyTitle;
  ChestGraphics& chestGfx;
  BoosterGraphics& boostedCard;
  DisplayObject& selectedBox;
  DisplayObject& stunGfx;
  DisplayObject& boosterMarker;
  DisplayObject& swapArrow;
  DisplayObject& spinningSymbol;
  MovieClip& textBtn;
  // Inside unitItems.
  UnitGraphics& viking;
  MovieClip& bg;
  FactionItem& factionSymbol;
  MovieClip& cardFrame;
  TextField& nameText;
  TextField& attackText;
  HpMeter& hpMeter;
  XpMeter& xpMeter;
  MovieClip& weaponUpgrade;
  MovieClip& armorUpgrade;
  MovieClip& weaknessItems;
  EnragedItem& enragedSymbol;
  Animator& animator;
  Animator& animatorFront;
  Animator& animatorBack;

  void initPosition();
  void enableArmory() { armory_ = true; }
  void updateArmory(const Player*) {}
  void initListItem(IOSScrollArea* scrollArea) override;
  void initMouse();
  void initSelectable();
  void init(std::shared_ptr<Card> card, const Player* player = nullptr, bool isBattle = false, bool isEnemy = false);
  void enableInteraction();
  void disableInteraction();
  void zoomIcon();
  void refreshCard(std::string_view strategyType = "NONE", double delay = 0);
  void refreshUnitXP(bool refresh = false);
  void initAlbum(std::shared_ptr<UnitCard> unit, bool discovered);
  void initParticles();
  void endParticles();
  void animateProfession();
  void initStrategy();
  void initStrategyTitle();
  void setSelected(bool selected, bool show = true);
  void setEventBooster();
  void setBoosted(bool boosted, std::shared_ptr<BoosterCard> boosterCard = nullptr, bool pureBooster = false);
  void initRunes() {}
  void setFaction(std::string_view state, bool zoom = false);
  void resetFactionZoom();
  void animateLevel();
  void resetPosition();
  void initSwap(bool active, std::string_view direction = "UP");

  // Effects.
  void addEvent(std::string_view text, std::string_view type = "DEFAULT");
  void resetEvents();
  void initDeath();
  void animateDeath();
  void initSpin(std::vector<std::shared_ptr<CardGraphics>> cards);
  void spinCards();
  void stopSpinning();
  void initGlow();
  void initProfessionGlow();

  const std::string& factionState() const { return faction_; }
  bool interactive() const { return interactive_; }
  bool spinning() const { return spinning_; }
  double spinRunTime() const { return runTime_; }
  bool eventsBusy() const { return eventsBusy_; }
  Animator* overlay() const { return overlay_.get(); }
  CardGlow* glow() const { return glow_.get(); }
  DisplayObjectContainer* reel() const { return reel_.get(); }

  // Makes the floating label of one event; the battle layer installs its own. Without one the
  // event's card effect plays with no label.
  using EventLabelMaker = std::function<std::shared_ptr<DisplayObject>(std::string_view text, std::string_view type)>;
  static EventLabelMaker& eventLabelMaker();

 private:
  void drawUnit();
  void showProfession(MovieClip& frame);
  void updateAttackColor();
  void selectPulse();
  void flamePulse();
  void onRemoved(Event& e);
  void onDeathComplete(Event& e);
  void onLevelComplete(Event& e);
  void removeOverlay();
  void showFirstEvent();
  void advanceEvents();
  void spinStep();
  void tapped();

  std::string faction_ = "default";
  bool armory_ = false;
  bool interactive_ = true;
  bool selectable_ = false;
  double strategyScale_ = 1;
  CardTapRule tap_;
  std::shared_ptr<Animator> overlay_;
  // Effects.
  std::deque<std::pair<std::string, std::string>> events_;
  bool eventsBusy_ = false;
  std::shared_ptr<DisplayObjectContainer> reel_;
  bool spinning_ = false;
  double runTime_ = 0;
  std::shared_ptr<CardGlow> glow_;
};

}  // namespace rf
