#pragma once
// The social controller's screens on the document class: the social screen with its four pages,
// paging and search, picking a player in any list, and the other player's profile screen with
// its ally actions.
#include <memory>
#include <string>

#include "core/Events.h"
#include "core/Lifetime.h"

namespace rf {

class Main;

class MainSocial : public Lifetime {
 public:
  explicit MainSocial(Main& main) : m_(main) {}

  void showSocial(Event* event = nullptr);
  void hideSocial(Event* event = nullptr);

 private:
  Main& m_;
};

}  // namespace rf
