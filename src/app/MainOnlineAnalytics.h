#pragma once
// The analytics share of the document class: starting the service with the build and its keys,
// and the design, progression and business events the other shares send. A failing send is
// ignored: the game never waits for the service. The resource hooks stand ready and send nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rf {

class Main;

class MainOnlineAnalytics {
 public:
  explicit MainOnlineAnalytics(Main& main) : m_(main) {}

  void initAnalytics();
  void design(const std::string& eventId, double value = 0);
  void progression(bool complete, const std::vector<std::string>& levels);
  // A store purchase on Android: the product id's first digit gives the price in cents; an id
  // without one is no product of the store and reports nothing.
  void purchase(const std::string& productId, const std::string& receipt = {}, const std::string& signature = {});
  void addAnalyticsResource(std::string_view resource, std::int32_t value, std::string_view type = "game");
  void removeAnalyticsResource(std::string_view resource, std::int32_t value, std::string_view item,
                               std::string_view category);

  struct Business {
    int cents = 0;
    std::string itemType;
    std::string itemId;
  };
  static Business businessOf(const std::string& productId);

 private:
  template <typename Send>
  void guarded(Send send);

  Main& m_;
};

}  // namespace rf
