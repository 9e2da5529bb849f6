#pragma once
// Registers every saved model class with the record registry under its alias (the bare class
// name). Call once at start-up, before a save store is opened.
namespace rf {

void registerModelRecords();

}  // namespace rf
