#include "app/MainMining.h"

#include "app/Main.h"

namespace rf {

void MainMining::regained(double) {}
void MainMining::showApSeconds(double) {}

}  // namespace rf
