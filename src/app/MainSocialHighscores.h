#pragma once
// Highscores and trophies on the document class: the highscores screen, made anew at each
// opening, and the two replies that bring the top lists, the wanted list and the trophy counts.
#include <memory>

#include "core/Events.h"
#include "core/FormEncoding.h"
#include "core/Lifetime.h"

namespace rf {

class Main;
class HighscoresScreen;

class MainSocialHighscores : public Lifetime {
 public:
  explicit MainSocialHighscores(Main& main) : m_(main) {}

  void showHighscores(Event* event = nullptr);
  void highscoresReady();
  void hideHighscores(Event* event = nullptr);
  void refreshHighscores();
  void retryHighscores(Event* event = nullptr);
  bool isOpen() const;

  void readHighscores(const FormFields& reply);
  void readAwards(const FormFields& reply);
  void errorLoading();

  std::shared_ptr<HighscoresScreen> highscoresScreen;

 private:
  void showTrophies();

  Main& m_;
};

}  // namespace rf
