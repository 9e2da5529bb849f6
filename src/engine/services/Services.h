#pragma once
// Every platform service the game uses, handed to it at start. The platform owns them and
// none is null: where a service is missing, its stand-in says it is not supported.
#include "core/Clock.h"
#include "engine/services/Adverts.h"
#include "engine/services/Analytics.h"
#include "engine/services/Application.h"
#include "engine/services/AssetLoader.h"
#include "engine/services/Billing.h"
#include "engine/services/BuildSettings.h"
#include "engine/services/DeviceFacts.h"
#include "engine/services/HttpClient.h"
#include "engine/services/Immersive.h"
#include "engine/services/Notifications.h"
#include "engine/services/RewardedVideo.h"
#include "engine/services/SocialNetwork.h"
#include "engine/services/Sound.h"
#include "engine/services/Vibration.h"
#include "engine/services/VideoPlayer.h"
#include "engine/services/WebPage.h"

namespace rf {

struct Services {
  Clock* clock = nullptr;
  Application* application = nullptr;
  AssetLoader* assets = nullptr;
  SoundSystem* sound = nullptr;
  VideoPlayer* video = nullptr;
  HttpClient* http = nullptr;
  WebPage* web = nullptr;
  Billing* billing = nullptr;
  SocialNetwork* social = nullptr;
  Notifications* notifications = nullptr;
  Vibration* vibration = nullptr;
  RewardedVideo* rewardedVideo = nullptr;
  Adverts* adverts = nullptr;
  Analytics* analytics = nullptr;
  Immersive* immersive = nullptr;
  DeviceFacts device;
  BuildSettings settings;
};

}  // namespace rf
