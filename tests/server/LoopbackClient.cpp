/*
 * Speaks HTTP to a server on the same machine over a plain blocking socket. A request goes through
 * raw, which opens the connection if needed, sends the bytes and reads one answer. The connection
 * stays open between requests, and bytes received beyond an answer wait in pending_ for the next
 * read. An answer with status 0 means that none came.
 */
#include "server/LoopbackClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace rf::server::testing {

LoopbackClient::~LoopbackClient() { close(); }

// Does nothing if a connection is open. A new one starts with an empty pending_, or bytes left
// from the old connection would be read as its first answer.
bool LoopbackClient::connect() {
  if (fd_ >= 0) return true;
  fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd_ < 0) return false;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port_);
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    close();
    return false;
  }
  int one = 1;
  ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  pending_.clear();
  return true;
}

// Can be called repeatedly: the -1 marks the connection as closed, for connect and for the check
// in raw.
void LoopbackClient::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool LoopbackClient::sendAll(std::string_view data) {
  while (!data.empty()) {
    // One call may take only part of the data, so the loop goes on with the rest. MSG_NOSIGNAL
    // turns a connection closed by the server into an error here; otherwise the signal would end
    // the test process.
    const ssize_t n = ::send(fd_, data.data(), data.size(), MSG_NOSIGNAL);
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

HttpAnswer LoopbackClient::post(std::string_view path, std::string_view body, std::string_view contentType) {
  std::string request = "POST " + std::string(path) + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " +
                        std::string(contentType) + "\r\nContent-Length: " + std::to_string(body.size()) +
                        "\r\n\r\n";
  request += body;
  return raw(request);
}

// Sends the bytes as they are, so a test can also send a malformed request. The second attempt is
// made only if a reused connection took the whole request and gave no answer. It starts on a new
// connection and is therefore the last.
HttpAnswer LoopbackClient::raw(std::string_view request) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    // A kept-alive connection the server has closed meanwhile is opened again once.
    const bool fresh = fd_ < 0;
    if (!connect()) return {};
    // A refusal may come before the whole request is sent: read it all the same.
    const bool sent = sendAll(request);
    HttpAnswer a = readAnswer();
    if (a.status != 0 || fresh || !sent) return a;
    close();
  }
  return {};
}

HttpAnswer LoopbackClient::readAnswer() {
  HttpAnswer out;
  char buffer[65536];
  std::size_t headerEnd = std::string::npos;
  while ((headerEnd = pending_.find("\r\n\r\n")) == std::string::npos) {
    const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
    if (n <= 0) return {};
    pending_.append(buffer, static_cast<std::size_t>(n));
  }
  const std::string head = pending_.substr(0, headerEnd);
  // In "HTTP/1.1 200" the status begins at offset 9 and has three digits, so a shorter head cannot
  // hold one.
  if (head.size() < 12) return {};
  out.status = std::atoi(head.c_str() + 9);
  std::size_t length = 0;
  bool closeAfter = false;
  std::size_t lineStart = head.find("\r\n");
  while (lineStart != std::string::npos && lineStart < head.size()) {
    const std::size_t next = head.find("\r\n", lineStart + 2);
    std::string line = head.substr(lineStart + 2, next == std::string::npos ? std::string::npos : next - lineStart - 2);
    // Header names may come in either case, so the line is lowered before it is compared. Without
    // a content-length the body counts as empty.
    for (auto& c : line) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (line.rfind("content-length:", 0) == 0) length = std::stoul(line.substr(15));
    if (line.rfind("connection:", 0) == 0 && line.find("close") != std::string::npos) closeAfter = true;
    lineStart = next;
  }
  const std::size_t bodyStart = headerEnd + 4;
  while (pending_.size() < bodyStart + length) {
    const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
    if (n <= 0) return {};
    pending_.append(buffer, static_cast<std::size_t>(n));
  }
  out.body = pending_.substr(bodyStart, length);
  // Removes just this answer, with the 4 bytes of the blank line, and keeps what may already
  // belong to the next.
  pending_.erase(0, bodyStart + length);
  // When the server announces the end, closing now lets the next request open a new connection
  // instead of failing on this one first.
  if (closeAfter) close();
  return out;
}

}  // namespace rf::server::testing
