#pragma once
// The booster help box's page: a sample booster beside a sample viking, drawn with the card views.

namespace rf {

void installBoosterHelpPage();

}  // namespace rf
