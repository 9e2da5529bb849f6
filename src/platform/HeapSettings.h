#pragma once
// How the program's heap gives memory back. Pictures come and go in blocks of megabytes (a
// screen's background, a board's sea, the driver's copy of each); the C library by default
// raises the size above which a block gets pages of its own each time such a block is freed, so
// later pictures land inside the heap, and their pages stay with the process after they are
// freed. Called once, first thing in main().
namespace rf {

void keepLargeBlocksApart();

// Hands the pages of freed memory back to the system, after much has been freed at once (the
// driver's copies of a closed screen's pictures). Costs about a walk of the heap's free blocks.
void returnFreePages();

}  // namespace rf
