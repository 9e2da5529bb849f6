#pragma once
// A server on a loopback port with its own database file and a clock the test moves by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/Clock.h"
#include "core/FormEncoding.h"
#include "server/HttpServer.h"
#include "server/LoopbackClient.h"
#include "server/Processor.h"

namespace rf::server::testing {

inline constexpr const char* kPassKey = "Test1Key2Of3Length23!ab";

struct Answer {
  int status = 0;
  std::string body;
  FormFields fields;
  std::string get(std::string_view name) const { return formGet(fields, name, "<absent>"); }
  bool has(std::string_view name) const { return get(name) != "<absent>"; }
};

// The id a test gives its n-th player.
std::string playerUid(int n);

class ServerFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void startServer();
  void stopServer();
  Answer post(const FormFields& fields);  // exactly these variables
  // A request as the game sends it: the common fields and then the kind's own.
  Answer send(std::string_view action, const std::string& uid, const FormFields& extra = {});
  // A player with a name, known to the server.
  void makePlayer(const std::string& uid, const std::string& name, const FormFields& extra = {});
  // The id the server shows to others, found through the search.
  std::string publicIdOf(const std::string& name);

  std::filesystem::path dir_;
  std::string dbPath_;
  ServerSettings settings_;
  HttpSettings httpSettings_{"127.0.0.1", 0, 2};
  SimulatedClock clock_;
  std::unique_ptr<Processor> processor_;
  std::unique_ptr<HttpServer> http_;
  std::unique_ptr<LoopbackClient> client_;
};

}  // namespace rf::server::testing
