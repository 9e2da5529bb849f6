#pragma once
// One slot of the store: a pack's picture, title, amount and price button. A press on the button
// of a filled slot asks for that pack with the bubbling "PURCHASE_ITEM".
#include <optional>
#include <string>

#include "engine/clips/MovieClip.h"
#include "screens/Store/StoreRecord.h"

namespace rf {

namespace storeEvents {
inline constexpr std::string_view PurchaseItem = "PURCHASE_ITEM";
}

class StoreItem : public MovieClip {
 public:
  StoreItem();
  void init(const StoreRecord& record, std::string_view kind);

  std::optional<StoreRecord> storeItem;
};

}  // namespace rf
