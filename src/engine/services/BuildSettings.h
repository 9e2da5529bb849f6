#pragma once
// The game's settings. The game has no command line or configuration file: these values are
// fixed when the game is built.
#include <string>

namespace rf {

struct BuildSettings {
  std::string serverUrl;  // the game server's handler
  std::string passKey;    // shared with the game server; never shown or logged
  std::string privacyUrl;
  std::string storeUrl;
  std::string billingKey;
  std::string socialAppId;
  std::string socialPageUrl;  // the game's page on the social network
  std::string videoAppId;
  std::string videoToken;
  std::string advertAppId;
  std::string advertSignature;
  std::string analyticsGameKey;
  std::string analyticsSecret;
};

}  // namespace rf
