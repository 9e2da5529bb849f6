#include "app/MainSocial.h"

#include "app/Main.h"

namespace rf {

// TODO: the social screen opens here.
void MainSocial::showSocial(Event*) {}
void MainSocial::hideSocial(Event*) {}

}  // namespace rf
