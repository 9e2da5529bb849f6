#pragma once
// The vocabulary the turn engine shares with whoever plays it: sides, rows, the outcome records
// a step or command returns, and the phase the engine is in.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rf {

class UnitCard;

enum class Side { Player, Enemy };

inline Side otherSide(Side s) { return s == Side::Player ? Side::Enemy : Side::Player; }

// Where a picked card view lives: the player's row, the opponent's row or the reserve drawer.
enum class Row { Player, Enemy, Reserve };

// What a view has to show or play. Views draw the cards and meters from the live records; an
// outcome says what happened at this moment (a throw, a lunge, a label, a slide, a sound).
enum class OutcomeKind {
  Event,         // text: a named event for the document class ("VICTORY", "SAVE_GAME" ...)
  Sound,         // text: a bubbling sound event
  HandOver,      // side: the side that now has the turn
  TurnBegins,    // side: whose tray is now lit; the other tray dims
  Throw,         // side, amount: the face already decided; the tray shows it
  PowerUsed,     // side: the meter plays its use burst
  Lunge,         // side, column: the attacker's lunge
  Profession,    // side, column: the profession animation of the attacker
  Label,         // side, column, text (label kind), amount: a floating label over the slot
  Death,         // side, column: the blank view plays the death animation; queued labels drop
  Replace,       // side, column, other (reserve index it left): the slot holds it, hidden
  MoveIn,        // side, column, amount (seconds): the slot slides in from the stack
  PairSlide,     // side, column, other (column it comes from), amount: the pairing slide
  SwapSlide,     // column, other (column, or -1 for the reserve stack), amount: a swap's slides
  SwapEnded,     // the swap's views are home again; column: the slot that gets the "SWAP" label
  XpShown,       // side, column, text ("LEVEL" or "XP"): a redraw played a pending animation
  Drawer,        // text "OPEN" or "CLOSE": the reserve drawer moves
  Factions,      // text: tribe the player's row and drawer are marked against ("-1" clears)
  Hint,          // the player's live column cards pulse once
  Aim,           // text: the strategy kind now aimed ("NONE" when the choice ended)
  StrategyUsed,  // column: strategy view index that shows its blank back from now on
  RowRedrawn,    // side: every slot of that row draws its card afresh (stun, rage, hit points)
};

struct Outcome {
  OutcomeKind kind = OutcomeKind::Event;
  Side side = Side::Player;
  int column = -1;
  int other = -1;
  double amount = 0;
  std::string text;
};

using Outcomes = std::vector<Outcome>;

// The answer to a command: whether it was taken, and what it set off. A refused command changes
// nothing; it may still carry a notice (a chieftain that cannot leave its row).
struct Reply {
  bool accepted = false;
  Outcomes outcomes;
};

// One step of the turn engine. `delay` is the time until the next step is due; below 0 when
// nothing is due and the engine waits for a command (a throw, a landing die, the victory XP).
struct Step {
  bool ran = false;
  Outcomes outcomes;
  double delay = -1;
};

enum class BattleMode { Tile, Captain, Raid };

enum class Phase {
  Opening,        // set up; the first hand-over is due
  PlayerTurn,     // the player may play strategy cards, use the power or throw
  Aiming,         // a strategy card waits for its target
  PlayerRolling,  // the player's die is in the air
  PlayerAttacks,  // the player's column cards attack
  EnemyTurn,      // the opponent heals, then throws or uses its power
  EnemyRolling,
  EnemyAttacks,
  Ending,      // a row has fallen; the result is about to be announced
  AwaitingXp,  // "VICTORY_XP" sent; the document class adds the victory XP and calls updateXP
  ShowingXp,   // the survivors' XP display runs
  Won,         // "VICTORY" sent
  Lost,        // "DEFEAT" sent
};

std::string_view phaseName(Phase p);

}  // namespace rf
