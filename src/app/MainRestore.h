#pragma once
// The empire restore on the document class: the empire that the game server keeps for a linked
// account is rebuilt into the restored store, which every later start opens. The payload is
// checked whole first and the restored store saved before the live store is marked, so that a
// bad reply or a stop halfway leaves the game as it was.
#include "core/FormEncoding.h"

namespace rf {

class Main;
struct RestorePayload;

class MainRestore {
 public:
  explicit MainRestore(Main& main) : m_(main) {}

  // False, with the game unchanged, when the payload is refused or cannot be saved.
  bool restoreEmpire(const FormFields& reply);

 private:
  bool build(const RestorePayload& p);

  Main& m_;
};

}  // namespace rf
