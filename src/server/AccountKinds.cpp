// The social network link: whether an account already has an empire here, and restoring it.
#include "server/Calendar.h"
#include "server/Limits.h"
#include "server/RequestKinds.h"
#include "server/Sha256.h"

namespace rf::server {

namespace {
constexpr std::size_t kMaxAccountBytes = 128;
constexpr std::size_t kMaxAllyRows = 1000;

// The account id is kept only as a salted digest, so the database never discloses it.
std::optional<std::string> accountDigest(const Input& in, Context& ctx) {
  // A request without the field and one with an empty account both yield no digest, and both
  // handlers answer that with "ERROR".
  if (!in.has("fbID")) return std::nullopt;
  // The account name is read under the same limit of 128 bytes and then dropped; it has no part in
  // the digest.
  const std::string account = in.text("fbID", kMaxAccountBytes);
  (void)in.text("fbName", kMaxAccountBytes);
  if (account.empty()) return std::nullopt;
  // Links are found by comparing this digest, so a changed salt, separator or order would leave
  // every stored link unreachable.
  return sha256Hex(ctx.db.salt() + ":" + account);
}

// Writes the whole stored empire of `id` into the reply: identity, values, counters, flags, rows,
// allies and open raids. The id is the linked owner's and not the asker's.
void putEmpire(Reply& out, Context& ctx, PlayerId id, std::int64_t restores) {
  const PlayerSummary me = ctx.db.summary(id);
  // The device takes over the stored identity: whoever holds the account may restore it.
  out.put("uID", me.uid);
  out.put("uN", me.name);
  out.put("uA", me.avatar);
  const auto values = ctx.db.values(id);
  const auto fields = playerValues();
  // Values and their descriptions are paired by position, so both lists must keep the same order;
  // the loop ends with the shorter one.
  for (std::size_t i = 0; i < fields.size() && i < values.size(); ++i) {
    // A value with no restore key is not sent, nor is one marked onlyPositive that stands at 0 or
    // below.
    if (fields[i].restore.empty() || (fields[i].onlyPositive && values[i] <= 0)) continue;
    out.put(fields[i].restore, values[i]);
  }
  out.put("vRw", static_cast<double>(me.raidsWon));
  out.put("vRl", static_cast<double>(me.raidsLost));
  out.put("nRest", static_cast<double>(restores));
  out.put("uT", me.gameTime);
  // Flags travel as the numbers 1 and 0.
  out.put("uPr", me.results ? 1.0 : 0.0);
  out.put("uPe", me.empire ? 1.0 : 0.0);
  out.put("uPs", me.social ? 1.0 : 0.0);
  out.put("uPu", me.purchased ? 1.0 : 0.0);
  static constexpr std::string_view kAwards[] = {"awall", "awmonth", "awweek", "awday"};
  // The names follow the order of the trophies array, so a change to one needs the same change to
  // the other.
  for (std::size_t i = 0; i < 4; ++i) out.put(kAwards[i], static_cast<double>(me.trophies[i]));
  putRows(out, unitRows(), true, ctx.db.rows(unitRows(), id, RowFilter::All));
  putRows(out, boosterRows(), true, ctx.db.rows(boosterRows(), id, RowFilter::All));
  putRows(out, albumRows(), true, ctx.db.rows(albumRows(), id, RowFilter::All));
  putRows(out, tileRows(), true, ctx.db.rows(tileRows(), id, RowFilter::All));
  const auto allies = ctx.db.allies(id, 0, kMaxAllyRows);
  for (std::size_t i = 0; i < allies.size(); ++i) {
    out.putIndexed("uIDF", i, "", allies[i].who.publicId);
    out.putIndexed("aF", i, "", allies[i].who.avatar);
    out.putIndexed("uNF", i, "", allies[i].who.name);
    out.putIndexed("xF", i, "", allies[i].who.xp);
  }
  // Counts the ally rows written above, which the limit holds to 1000, so it agrees with the
  // indexed entries.
  out.put("nF", static_cast<double>(allies.size()));
  putOpenRaids(out, ctx, id);
}
}  // namespace

void answerFbStatus(const Input& in, Context& ctx, Reply& out) {
  const auto digest = accountDigest(in, ctx);
  const PlayerId asker = askerId(in, ctx, true);
  // The asker's own data is stored before the digest is tested, so it is kept even when the answer
  // is "ERROR".
  storeUserOf(in, ctx, asker);
  if (!digest) {
    out.put("fbStatus", "ERROR");
    return;
  }
  // A known account is never bound to another player: the new device is offered the restore.
  const auto owner = ctx.db.linkedPlayer(*digest);
  // `owner` keeps the result from before the link, so an account bound just now still counts as
  // having none and is answered "NEW", as is one already bound to the asker.
  if (!owner) ctx.db.link(*digest, asker);
  if (!owner || *owner == asker) {
    out.put("fbStatus", "NEW");
    return;
  }
  out.put("fbStatus", "EXISTING");
  // This is the experience of the stored empire, not that of the asking device.
  out.put("xp", ctx.db.summary(*owner).xp);
}

void answerFbRestore(const Input& in, Context& ctx, Reply& out) {
  const auto digest = accountDigest(in, ctx);
  const PlayerId asker = askerId(in, ctx, true);
  storeUserOf(in, ctx, asker);
  // A missing account and one that is not linked end in the same "ERROR" answer.
  const auto owner = digest ? ctx.db.linkedPlayer(*digest) : std::nullopt;
  if (!owner) {
    out.put("fbStatus", "ERROR");
    return;
  }
  out.put("fbStatus", "RESTORED");
  // countRestore is an argument, so it runs before putEmpire starts, and its result goes out as
  // "nRest".
  putEmpire(out, ctx, *owner, ctx.db.countRestore(*owner));
}

}  // namespace rf::server
