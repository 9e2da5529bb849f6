#pragma once
// The screen stack of the document class. Every screen is a child of the document found by its
// display name; the message box and then the input blocker stay on top. It removes boxes that
// close themselves ("NULLIFY"), blocks input for half a second after a press on the blocker,
// answers the back key and shows the one toast.
#include <memory>
#include <string>
#include <string_view>

#include "core/Events.h"
#include "core/Lifetime.h"

namespace rf {

class Main;
class DisplayObject;

class MainScreens : public Lifetime {
 public:
  static constexpr double kBlockS = 0.5;
  static constexpr std::string_view kNullify = "NULLIFY";
  static constexpr std::string_view kToaster = "toaster";

  explicit MainScreens(Main& main) : m_(main) {}
  void listen();

  // Gives the screen its name, adds it on top and keeps the top layers above it.
  void open(const std::shared_ptr<DisplayObject>& screen, std::string_view name);
  // Removes the child of that name, if shown.
  void close(std::string_view name);

  void garbageCollect(Event& event);
  void killMouse(Event* event = nullptr);
  void handleKeys(Event& event);
  void showToast(std::string_view text, std::string_view kind = "");
  void updateBg();
  void navigateBack();
  bool isBoardActive() const;
  void lockBoard();
  void unlockBoard();

 private:
  Main& m_;
  bool blocked_ = false;
};

}  // namespace rf
