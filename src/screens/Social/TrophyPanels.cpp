/*
 * Writes the trophy counts into numbered text fields and can read them back from there, since the
 * panels keep no copy of the numbers.
 */
#include "screens/Social/TrophyPanels.h"

#include <cmath>

#include "engine/text/TextField.h"
#include "model/NumberText.h"

namespace rf {
namespace {
std::string valueName(int kind) { return "valueText" + numberText(kind); }
}  // namespace

void ProfileAwards::write(const std::vector<double>& counts) {
  for (int k = 0; k < kKinds; ++k) {
    // A missing, infinite or NaN count becomes 0, and the next line does the same for negatives.
    const double n = static_cast<std::size_t>(k) < counts.size() && std::isfinite(counts[static_cast<std::size_t>(k)])
                         ? counts[static_cast<std::size_t>(k)]
                         : 0;
    child<TextField>(valueName(k)).setText(numberText(n > 0 ? n : 0));
  }
}

// The leading "0" lets an empty field read as 0 instead of making stod throw; "12" becomes "012"
// and still reads as 12.
double ProfileAwards::shown(int kind) { return std::stod("0" + child<TextField>(valueName(kind)).text()); }

void ProfileAwards::init(const std::vector<double>& counts, bool isPublic) {
  setVisible(isPublic);
  if (isPublic) write(counts);
}

void Awards::init(const std::vector<double>& counts, bool) {
  write(counts);
  setVisible(true);
}

}  // namespace rf
