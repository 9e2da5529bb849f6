#pragma once
// Registers the classes of the tile panel, the retake panel and their blocks.

namespace rf {

class ClipLibrary;
void registerTilePanelClasses(ClipLibrary& clips);

}  // namespace rf
