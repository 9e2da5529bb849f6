#pragma once
// The power help box's page: the battle's own meter, full and still, beside the six it throws.

namespace rf {

void installPowerHelpPage();

}  // namespace rf
