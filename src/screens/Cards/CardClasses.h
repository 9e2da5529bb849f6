#pragma once
// Registers the card views' classes with a clip library, so that designed clips placing a card,
// booster or chest view, a level badge or a hit point bar get their behaviour.
namespace rf {

class ClipLibrary;

void registerCardClasses(ClipLibrary& library);

}  // namespace rf
