#pragma once
// Registers the empire overview's and the captain ladders' designed clips with their classes.
namespace rf {

class ClipLibrary;
void registerEmpireClasses(ClipLibrary& clips);

}  // namespace rf
