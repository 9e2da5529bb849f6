/*
 * Plays the store's part with a queue of answers: loadProducts(), purchase(), consume() and the
 * sheet's buttons only queue, and poll() delivers through onResult. A purchase moves from asking_
 * to owned_ when confirmed, into consuming_ as well when the game consumes it, and leaves both
 * when poll() delivers Consumed. The file mirrors owned_ and is rewritten at each change to it.
 */
#include "platform/DesktopBilling.h"

#include <algorithm>
#include <fstream>

#include "engine/Engine.h"
#include "engine/clips/ClipLibrary.h"
#include "engine/display/DisplayEvents.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"

namespace rf {
namespace {

constexpr const char* kSheet = "store_BillingSheet";
constexpr const char* kPrefix = "brakmoor_";
constexpr int kPacks = 5;

struct Kind {
  const char* id;
  const char* title;
};
constexpr Kind kKinds[] = {{"crystal", "Crystals"}, {"cards", "Cards"}, {"gold", "Gold"}};
// Pack n takes entry n - 1, so kPacks may not exceed the number of sizes.
constexpr const char* kSizes[] = {"Pouch of", "Bag of", "Sack of", "Chest of", "Hoard of"};

}  // namespace

// Lists all kinds of one size before the next size: brakmoor_crystal1, brakmoor_cards1,
// brakmoor_gold1, then brakmoor_crystal2. The ids are what the purchases file holds, so changing
// them orphans saved purchases.
std::vector<BillingProduct> DesktopBilling::catalogue() {
  std::vector<BillingProduct> out;
  for (int n = 1; n <= kPacks; ++n) {
    for (const auto& k : kKinds) {
      out.push_back({std::string(kPrefix) + k.id + std::to_string(n),
                     std::string(kSizes[n - 1]) + " " + k.title + " (Runefell)", "No charge"});
    }
  }
  return out;
}

// Belongs before any purchase, because load() replaces the owned list with what the file holds; a
// file that does not exist gives an empty list.
void DesktopBilling::setFolder(const std::filesystem::path& folder) {
  file_ = folder / kFile;
  load();
}

void DesktopBilling::load() {
  owned_.clear();
  std::ifstream in(file_);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) owned_.push_back(line);
  }
}

void DesktopBilling::store() const {
  if (file_.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  // A whole new file moved over the old one: a stop while writing leaves the old list.
  const auto part = file_.string() + ".part";
  {
    // The inner block closes the stream, and so flushes it, before the rename.
    std::ofstream out(part, std::ios::trunc);
    for (const auto& id : owned_) out << id << '\n';
  }
  std::filesystem::rename(part, file_, ec);
}

// Answers in catalogue order and leaves out ids it does not know, without an error.
void DesktopBilling::loadProducts(const std::vector<std::string>& ids) {
  BillingResult loaded;
  loaded.outcome = BillingOutcome::ProductsLoaded;
  for (const auto& product : catalogue()) {
    if (std::find(ids.begin(), ids.end(), product.id) != ids.end()) loaded.products.push_back(product);
  }
  queue_.push_back({loaded, false});
  // Like a phone store, purchases never consumed are handed over again.
  queue_.push_back({{}, true});
}

void DesktopBilling::purchase(const std::string& id) {
  const auto products = catalogue();
  const auto found =
      std::find_if(products.begin(), products.end(), [&](const auto& p) { return p.id == id; });
  if (found == products.end() || !asking_.empty()) {
    BillingResult failed;
    failed.outcome = BillingOutcome::Failed;
    failed.productId = id;
    failed.error = found == products.end() ? "unknown product" : "another purchase is open";
    queue_.push_back({failed, false});
    return;
  }
  // Marks the ask as open even when no sheet can be shown; it then waits for confirm() or
  // decline() to be called directly, and further purchases fail until one is.
  asking_ = id;
  auto* engine = Engine::current();
  auto* clips = ClipLibrary::current();
  if (!engine || !clips || !clips->hasSymbol(kSheet)) return;
  auto sheet = clips->make(kSheet);
  auto* box = sheet->asContainer();
  // Cuts the suffix off the title: "Pouch of Crystals (Runefell)" shows as "Pouch of Crystals".
  box->child<TextField>("productText").setText(found->title.substr(0, found->title.find(" (")));
  box->child("buyBtn").on(events::MouseDown, this, "buy", [this](Event&) { confirm(); });
  box->child("cancelBtn").on(events::MouseDown, this, "cancel", [this](Event&) { decline(); });
  sheet->setName("billingSheet");
  engine->stage().addChild(sheet);
  sheet_ = sheet;
}

void DesktopBilling::closeSheet() {
  if (sheet_ && sheet_->parent()) sheet_->parent()->removeChild(sheet_.get());
  sheet_ = nullptr;
}

void DesktopBilling::confirm() {
  if (asking_.empty()) return;
  // Recorded and stored before the answer is queued, so a stop before the next poll leaves the
  // purchase to be handed over again.
  owned_.push_back(asking_);
  store();
  BillingResult bought;
  bought.outcome = BillingOutcome::Purchased;
  bought.productId = asking_;
  queue_.push_back({bought, false});
  asking_.clear();
  closeSheet();
}

void DesktopBilling::decline() {
  if (asking_.empty()) return;
  BillingResult cancelled;
  cancelled.outcome = BillingOutcome::Cancelled;
  cancelled.productId = asking_;
  queue_.push_back({cancelled, false});
  asking_.clear();
  closeSheet();
}

// Matches consumes to purchases by count. With two of an id owned, the first two calls each queue
// a Consumed, and a third before the next poll is ignored; with none owned the answer is
// ConsumeFailed. The owned list itself changes only in poll().
void DesktopBilling::consume(const std::string& id) {
  const auto ownedCount = std::count(owned_.begin(), owned_.end(), id);
  const auto busy = static_cast<std::ptrdiff_t>(consuming_.count(id));
  // A second ask for a purchase already being consumed is the same consume.
  if (busy > 0 && busy >= ownedCount) return;
  BillingResult r;
  r.productId = id;
  if (ownedCount > busy) {
    consuming_.insert(id);
    r.outcome = BillingOutcome::Consumed;
  } else {
    r.outcome = BillingOutcome::ConsumeFailed;
    r.error = "not owned";
  }
  queue_.push_back({r, false});
}

void DesktopBilling::poll() {
  // Answers come at the next poll after the ask, as a store's come later: what the game asks
  // while it hears one answer is answered a poll later, so the game may stop in between.
  std::deque<Pending> due;
  due.swap(queue_);
  while (!due.empty()) {
    Pending next = std::move(due.front());
    due.pop_front();
    if (next.redeliver) {
      // A working copy, from which each match strikes one entry: with two of an id owned and one
      // being consumed, exactly one is sent again.
      std::multiset<std::string> busy = consuming_;
      for (const auto& id : owned_) {
        const auto at = busy.find(id);
        if (at != busy.end()) {
          busy.erase(at);
          continue;
        }
        BillingResult again;
        again.outcome = BillingOutcome::Purchased;
        again.productId = id;
        if (onResult) onResult(again);
      }
      continue;
    }
    if (next.result.outcome == BillingOutcome::Consumed) {
      // Struck off just before the game hears of it, so the game grants what the file no longer holds.
      const auto at = std::find(owned_.begin(), owned_.end(), next.result.productId);
      if (at != owned_.end()) owned_.erase(at);
      const auto busy = consuming_.find(next.result.productId);
      // Erases by iterator to remove a single entry; erasing by key would drop every consume under
      // way for this id.
      if (busy != consuming_.end()) consuming_.erase(busy);
      store();
    }
    if (onResult) onResult(next.result);
  }
}

}  // namespace rf
