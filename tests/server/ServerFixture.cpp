/*
 * Runs a fresh server for each test and turns its answers into fields the tests can ask for by
 * name. SetUp makes a directory and starts the server on a database inside it; send adds the
 * common fields and goes through post to the loopback client. Stopping and starting again within a
 * test keeps the database, the settings and the clock.
 */
#include "server/ServerFixture.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <unistd.h>

namespace rf::server::testing {

// Pads the number to twelve digits: 7 ends in 000000000007. The 36 characters and the closing zero
// fit the buffer.
std::string playerUid(int n) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "AAAAAAAA-BBBB-CCCC-DDDD-%012d", n);
  return buffer;
}

void ServerFixture::SetUp() {
  // The counter separates tests within one process, and the process id separates test programs
  // running side by side.
  static std::atomic<int> counter = 0;
  dir_ = std::filesystem::temp_directory_path() /
         ("runefell-server-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(dir_);
  dbPath_ = (dir_ / "server.db").string();
  settings_.passKey = kPassKey;
  startServer();
}

void ServerFixture::TearDown() {
  stopServer();
  std::filesystem::remove_all(dir_);
}

// The order matters: the HTTP server works on the processor, and the client needs the port, which
// is read after the start.
void ServerFixture::startServer() {
  processor_ = std::make_unique<Processor>(dbPath_, settings_, clock_, 2);
  http_ = std::make_unique<HttpServer>(httpSettings_, *processor_);
  http_->start();
  client_ = std::make_unique<LoopbackClient>(http_->port());
}

void ServerFixture::stopServer() {
  // Takes things down in reverse, so that the HTTP server has ended before its processor goes. The
  // null checks allow a second call, as when TearDown follows a test that stopped the server
  // itself.
  client_.reset();
  if (http_) {
    http_->stop();
    http_->wait();
  }
  http_.reset();
  if (processor_) processor_->stop();
  processor_.reset();
}

Answer ServerFixture::post(const FormFields& fields) {
  const HttpAnswer h = client_->post(kHandlerPath, formEncode(fields));
  Answer a;
  a.status = h.status;
  a.body = h.body;
  // Other answers keep empty fields, so get gives "<absent>" for every name.
  if (h.status == 200) a.fields = formDecode(h.body);
  return a;
}

Answer ServerFixture::send(std::string_view action, const std::string& uid, const FormFields& extra) {
  FormFields f = extra;
  f.emplace_back("passKey", kPassKey);
  f.emplace_back("version", "1");
  f.emplace_back("action", std::string(action));
  f.emplace_back("uID", uid);
  return post(f);
}

void ServerFixture::makePlayer(const std::string& uid, const std::string& name, const FormFields& extra) {
  FormFields f = {{"uName", name}, {"uAvatar", "Avatar_2"}, {"pSoc", "true"}, {"pRes", "true"},
                  {"pPro", "false"}, {"time", "1000"},      {"tuts", "4"},     {"pPurch", "false"},
                  {"xp", "100"},     {"gold", "250"}};
  // A given field replaces the default of the same name, so {"gold", "5"} is sent once, without
  // the 250.
  for (const auto& [name, value] : extra) {
    auto it = std::find_if(f.begin(), f.end(), [&](const auto& p) { return p.first == name; });
    if (it == f.end()) {
      f.emplace_back(name, value);
    } else {
      it->second = value;
    }
  }
  // A failure here leaves this function but not the test that called it.
  ASSERT_EQ(send("UPDATE_USER", uid, f).status, 200);
}

std::string ServerFixture::publicIdOf(const std::string& name) {
  const Answer a = send("SEARCH_PROFILES", playerUid(999999), {{"searchString", name}, {"startIndex", "0"}});
  // Rows are read until the first missing number. The exact comparison keeps Player10 from being
  // taken for Player1.
  for (int i = 0; a.has("uN" + std::to_string(i)); ++i)
    if (a.get("uN" + std::to_string(i)) == name) return a.get("uID" + std::to_string(i));
  ADD_FAILURE() << "no listed player named " << name;
  return "";
}

}  // namespace rf::server::testing
