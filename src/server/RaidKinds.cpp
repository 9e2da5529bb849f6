// Raids on other players: a start opens a ticket, the first end closes it.
#include <array>

#include "server/Calendar.h"
#include "server/Limits.h"
#include "server/RequestKinds.h"

namespace rf::server {

namespace {
constexpr std::array<std::string_view, 3> kStatuses = {"VICTORY", "REVENGE", "DEFEAT"};
constexpr double kMaxRaidId = 9e15;

PlayerId defenderOf(const Input& in, Context& ctx, PlayerId asker) {
  const auto id = ctx.db.playerByPublicId(in.guid("defenderID"));
  if (!id) refuse(404, "no such player");
  if (*id == asker) refuse(400, "a player cannot raid itself");
  return *id;
}
}  // namespace

void answerRaidStart(const Input& in, Context& ctx, Reply&) {
  const PlayerId asker = askerId(in, ctx, true);
  const PlayerId defender = defenderOf(in, ctx, asker);
  ctx.db.openRaid(asker, defender, utcDayNumber(ctx.nowMs), ctx.nowMs);
}

void answerRaidEnd(const Input& in, Context& ctx, Reply&) {
  const std::string status(in.raw("r_status").value_or(""));
  if (std::find(kStatuses.begin(), kStatuses.end(), status) == kStatuses.end())
    refuse(400, "r_status is not a known outcome");
  const double gold = in.number("r_gold", 0, kMaxAmount, 0);
  const double xp = in.number("r_xp", 0, kMaxAmount, 0);
  const auto avenged = in.number("r_ID", 0, kMaxRaidId);
  const PlayerId asker = askerId(in, ctx, true);
  // A repeated end, or one without a start (its target unknown here included), changes nothing
  // and is acknowledged all the same: the game sends it again until it is.
  const auto defender = ctx.db.playerByPublicId(in.guid("defenderID"));
  if (!defender || *defender == asker) return;
  const auto ticket = ctx.db.openTicket(asker, *defender);
  if (!ticket) return;
  const bool won = status != "DEFEAT";
  ctx.db.closeRaid(*ticket, status, gold, xp, utcDayNumber(ctx.nowMs), ctx.nowMs);
  ctx.db.countRaid(asker, won);
  // A revenge closes the raid it avenges, and only its victim may say so.
  if (status == "REVENGE" && avenged) ctx.db.avengeRaid(static_cast<std::int64_t>(*avenged), asker);
}

}  // namespace rf::server
