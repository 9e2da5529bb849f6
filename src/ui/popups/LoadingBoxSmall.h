#pragma once
// The small loading box of the online screens: a turning mark while a request runs, and an
// error with a retry button when it failed. Retry sends the bubbling "RETRY".
#include <string_view>

#include "engine/clips/MovieClip.h"
#include "ui/popups/LoadingSpinner.h"

namespace rf {

class LoadingBoxSmall : public MovieClip {
 public:
  static constexpr std::string_view kRetry = "RETRY";

  LoadingBoxSmall();
  void beginLoad(std::string_view errorKey, std::string_view header = {});
  void showError();
  void setSocial() {}
  void setUser() {}
  bool turning() const { return turning_.running(); }

 private:
  void retry();
  Turning turning_;
};

}  // namespace rf
