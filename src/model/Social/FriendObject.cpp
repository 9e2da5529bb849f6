/*
 * Starts a friend with tile and board at -1, and leaves those values in place when a record being
 * read lacks the keys.
 */
#include "model/Social/FriendObject.h"

#include "model/RecordFields.h"

namespace rf {

FriendObject::FriendObject() {
  tileID = -1;
  boardID = -1;
}

void FriendObject::describe(Fields& f) {
  fields::text(f, "playerGUID", playerGUID);
  fields::text(f, "playerName", playerName);
  fields::text(f, "playerAvatar", playerAvatar);
  fields::s32(f, "tileID", tileID);
  fields::s32(f, "boardID", boardID);
  fields::s32(f, "xp", xp);
  fields::flag(f, "remove", remove);
  fields::flag(f, "isNew", isNew);
}

}  // namespace rf
