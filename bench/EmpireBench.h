#pragma once
// The empire overview opened in the real game, with every tile of the first board owned.
namespace rf::bench {

// Prints its figures; true when the overview opened within its budget.
bool empireOverview();

}  // namespace rf::bench
