/*
 * Hands each record to the slot its one-based itemIndex names, skipping numbers outside 1 to 5,
 * which have no child.
 */
#include "screens/Store/StoreItems.h"

#include <string>

#include "screens/Store/StoreItem.h"

namespace rf {

void StoreItems::init(const std::vector<StoreRecord>& list, std::string_view kind) {
  for (const auto& record : list) {
    if (record.itemIndex < 1 || record.itemIndex > kSlots) continue;
    child<StoreItem>("item" + std::to_string(record.itemIndex - 1)).init(record, kind);
  }
}

}  // namespace rf
