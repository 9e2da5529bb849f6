#pragma once
// The trophy panels: four counts (gold, silver, bronze, wood) beside their pictures.
// ProfileAwards hides itself for results that are not public; Awards always shows.
#include <vector>

#include "engine/clips/MovieClip.h"

namespace rf {

class ProfileAwards : public MovieClip {
 public:
  static constexpr int kKinds = 4;
  virtual void init(const std::vector<double>& counts, bool isPublic);
  double shown(int kind);

 protected:
  void write(const std::vector<double>& counts);
};

class Awards : public ProfileAwards {
 public:
  void init(const std::vector<double>& counts, bool isPublic) override;
};

}  // namespace rf
