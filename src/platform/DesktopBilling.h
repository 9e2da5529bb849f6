#pragma once
// The desktop's stand-in for the phone stores' billing: it offers the game's fifteen packs, asks
// in a sheet of its own whether to buy (saying that no money is charged), and keeps what was
// bought and not yet consumed in a file beside the saves, so that a purchase outlives a restart
// and is consumed once. Answers come on the next poll, in the order they were asked for.
#include <deque>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/services/Billing.h"

namespace rf {

class DisplayObject;

class DesktopBilling final : public Billing {
 public:
  static constexpr const char* kFile = "desktop-purchases.txt";

  // Where the purchases file lives; until set, nothing outlives the run.
  void setFolder(const std::filesystem::path& folder);

  bool supported() const override { return true; }
  bool start(const std::string&) override { return true; }
  void loadProducts(const std::vector<std::string>& ids) override;
  void purchase(const std::string& productId) override;
  void consume(const std::string& productId) override;

  // Sends what is due.
  void poll();
  bool busy() const { return !queue_.empty(); }
  // The sheet's answers, also for tests and the driver.
  void confirm();
  void decline();

  // The product the open sheet asks about, empty when none.
  const std::string& asking() const { return asking_; }
  const std::vector<std::string>& owned() const { return owned_; }

  static std::vector<BillingProduct> catalogue();

 private:
  struct Pending {
    BillingResult result;
    bool redeliver = false;  // send a Purchased for each purchase still owned and not being consumed
  };
  void load();
  void store() const;
  void closeSheet();

  std::filesystem::path file_;
  std::vector<std::string> owned_;  // one entry a purchase, repeats allowed
  std::multiset<std::string> consuming_;
  std::deque<Pending> queue_;
  std::string asking_;
  std::shared_ptr<DisplayObject> sheet_;
};

}  // namespace rf
