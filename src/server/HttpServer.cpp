// The one file that speaks HTTP, on Boost.Beast.
#include "server/HttpServer.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <array>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "core/Log.h"
#include "server/Limits.h"
#include "server/Processor.h"

namespace rf::server {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {
constexpr std::string_view kFormType = "application/x-www-form-urlencoded";
constexpr int kVersion11 = 11;
constexpr int kDrainSeconds = 2;
constexpr auto kAcceptPause = std::chrono::milliseconds(100);
}  // namespace

class Connection;

struct HttpServer::Impl {
  HttpSettings settings;
  Processor& processor;
  net::io_context io;
  tcp::acceptor acceptor{io};
  net::steady_timer pause{io};
  std::vector<std::thread> threads;
  std::mutex mutex;
  std::set<std::weak_ptr<Connection>, std::owner_less<std::weak_ptr<Connection>>> connections;
  std::atomic<bool> stopping = false;

  Impl(HttpSettings s, Processor& p) : settings(std::move(s)), processor(p) {}
  void accept();
};

class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(tcp::socket socket, HttpServer::Impl& server) : stream_(std::move(socket)), server_(server) {}

  void start() {
    {
      std::lock_guard lock(server_.mutex);
      server_.connections.insert(weak_from_this());
    }
    read();
  }

  ~Connection() {
    std::lock_guard lock(server_.mutex);
    server_.connections.erase(weak_from_this());
  }

  // Called on stop: an idle connection closes now, one with a request under way after its answer.
  void closeIfIdle() {
    net::post(stream_.get_executor(), [self = shared_from_this()] {
      if (!self->busy_) self->close();
    });
  }

 private:
  void read() {
    if (server_.stopping) return close();
    parser_.emplace();
    parser_->body_limit(kMaxBodyBytes);
    parser_->header_limit(static_cast<std::uint32_t>(kMaxHeaderBytes));
    stream_.expires_after(std::chrono::seconds(server_.settings.requestTimeoutSeconds));
    http::async_read_header(stream_, buffer_, *parser_,
                            [self = shared_from_this()](beast::error_code ec, std::size_t) { self->onHeader(ec); });
  }

  // A client that asks before sending its body (as HTTP clients do for larger bodies) is told
  // to go on at once instead of waiting for its own time-out.
  void onHeader(beast::error_code ec) {
    if (closed_) return;
    if (ec) return onRead(ec);
    const auto expect = parser_->get()[http::field::expect];
    if (!beast::iequals(expect, "100-continue")) return readBody();
    continue_ = {};
    continue_.version(kVersion11);
    continue_.result(http::status::continue_);
    http::async_write(stream_, continue_, [self = shared_from_this()](beast::error_code e, std::size_t) {
      if (e) return self->close();
      self->readBody();
    });
  }

  void readBody() {
    http::async_read(stream_, buffer_, *parser_,
                     [self = shared_from_this()](beast::error_code ec, std::size_t) { self->onRead(ec); });
  }

  void onRead(beast::error_code ec) {
    // A read that completed just as the connection was closed for stopping is not started: the
    // answer could not be written, so the request must not be stored either.
    if (closed_) return;
    if (ec == http::error::body_limit) return refuse(http::status::payload_too_large, "the request is too large");
    if (ec == http::error::header_limit) return refuse(http::status::request_header_fields_too_large, "headers too large");
    if (ec == http::error::end_of_stream || ec == beast::error::timeout || ec == net::error::operation_aborted ||
        ec == net::error::connection_reset || ec == net::error::eof || ec == net::error::bad_descriptor)
      return close();
    if (ec) return refuse(http::status::bad_request, "malformed HTTP request");
    const auto& req = parser_->get();
    keepAlive_ = req.keep_alive();
    std::string_view target(req.target().data(), req.target().size());
    if (auto q = target.find('?'); q != std::string_view::npos) target = target.substr(0, q);
    if (target != kHandlerPath) return respond(http::status::not_found, "no such handler");
    if (req.method() != http::verb::post) return respond(http::status::method_not_allowed, "only POST is served");
    auto type = req[http::field::content_type];
    if (!type.empty() && std::string_view(type.data(), type.size()).substr(0, kFormType.size()) != kFormType)
      return respond(http::status::unsupported_media_type, "the body must be form-encoded");
    busy_ = true;
    stream_.expires_never();
    // The guard keeps the threads running until the answer is handed over, even while stopping;
    // the posted answer then keeps them running itself. The processor's thread lets go of the
    // connection and of its strand before the guard: once the guard is gone the server may be too.
    server_.processor.submit(req.body(), [self = shared_from_this(), work = net::make_work_guard(server_.io)](
                                             Outcome outcome) mutable {
      {
        auto executor = self->stream_.get_executor();
        net::post(executor, [self = std::move(self), outcome = std::move(outcome)]() mutable {
          self->answer(std::move(outcome));
        });
      }
      work.reset();
    });
  }

  void answer(Outcome outcome) {
    if (outcome.status != 200) {
      log::info(std::string(outcome.action.empty() ? "request" : outcome.action) + " refused (" +
                std::to_string(outcome.status) + "): " + outcome.body);
    }
    const auto status = static_cast<http::status>(outcome.status);
    if (outcome.status == 200) {
      send(status, std::move(outcome.body), kFormType);
    } else {
      send(status, std::move(outcome.body) + "\n", "text/plain; charset=utf-8");
    }
  }

  void refuse(http::status status, std::string reason) {
    keepAlive_ = false;
    respond(status, std::move(reason));
  }

  void respond(http::status status, std::string reason) {
    busy_ = true;
    send(status, std::move(reason) + "\n", "text/plain; charset=utf-8");
  }

  void send(http::status status, std::string body, std::string_view type) {
    response_ = {};
    response_.version(kVersion11);
    response_.result(status);
    response_.set(http::field::content_type, type);
    response_.keep_alive(keepAlive_ && !server_.stopping);
    response_.body() = std::move(body);
    response_.prepare_payload();
    stream_.expires_after(std::chrono::seconds(server_.settings.requestTimeoutSeconds));
    http::async_write(stream_, response_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
      self->busy_ = false;
      if (ec) return self->close();
      if (!self->response_.keep_alive()) return self->drainAndClose();
      self->read();
    });
  }

  // Closing with unread input would reset the connection and could lose the answer just sent, so
  // the rest of the request is read and dropped for a short while first.
  void drainAndClose() {
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
    stream_.expires_after(std::chrono::seconds(kDrainSeconds));
    drain();
  }

  void drain() {
    stream_.async_read_some(net::buffer(discard_), [self = shared_from_this()](beast::error_code ec, std::size_t) {
      if (ec) return self->close();
      self->drain();
    });
  }

  void close() {
    closed_ = true;
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
    stream_.socket().close(ignored);
  }

  beast::tcp_stream stream_;
  HttpServer::Impl& server_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  http::response<http::string_body> response_;
  http::response<http::empty_body> continue_;
  std::array<char, 16384> discard_{};
  bool keepAlive_ = true;
  bool closed_ = false;
  bool busy_ = false;
};

void HttpServer::Impl::accept() {
  acceptor.async_accept(net::make_strand(io), [this](beast::error_code ec, tcp::socket socket) {
    if (ec) {
      if (ec == net::error::operation_aborted || !acceptor.is_open()) return;
      // Out of file descriptors, say: trying again at once would only spin, so pause first.
      log::warn("accepting a connection failed: " + ec.message());
      pause.expires_after(kAcceptPause);
      pause.async_wait([this](beast::error_code e) {
        if (!e && acceptor.is_open()) accept();
      });
      return;
    }
    std::make_shared<Connection>(std::move(socket), *this)->start();
    accept();
  });
}

HttpServer::HttpServer(HttpSettings settings, Processor& processor)
    : impl_(std::make_unique<Impl>(std::move(settings), processor)) {}

// stop() and wait() throw only when no task can be posted or a thread joined: then ending the process
// is all that is left, which is what an exception escaping a destructor does.
HttpServer::~HttpServer() {  // NOLINT(bugprone-exception-escape)
  stop();
  wait();
}

void HttpServer::start() {
  const tcp::endpoint endpoint(net::ip::make_address(impl_->settings.address), impl_->settings.port);
  impl_->acceptor.open(endpoint.protocol());
  impl_->acceptor.set_option(net::socket_base::reuse_address(true));
  impl_->acceptor.bind(endpoint);
  impl_->acceptor.listen(net::socket_base::max_listen_connections);
  impl_->accept();
  for (int i = 0; i < std::max(1, impl_->settings.threads); ++i) impl_->threads.emplace_back([this] { impl_->io.run(); });
}

std::uint16_t HttpServer::port() const { return impl_->acceptor.local_endpoint().port(); }

void HttpServer::stop() {
  if (impl_->stopping.exchange(true)) return;
  net::post(impl_->io, [this] {
    beast::error_code ignored;
    impl_->acceptor.close(ignored);
    impl_->pause.cancel();
    std::vector<std::shared_ptr<Connection>> open;
    {
      std::lock_guard lock(impl_->mutex);
      for (const auto& w : impl_->connections)
        if (auto s = w.lock()) open.push_back(std::move(s));
    }
    for (auto& s : open) s->closeIfIdle();
  });
}

void HttpServer::wait() {
  for (auto& t : impl_->threads)
    if (t.joinable()) t.join();
  impl_->threads.clear();
}

}  // namespace rf::server
