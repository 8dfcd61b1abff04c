#include "http_server.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace {

using Clock = std::chrono::steady_clock;

thread_local bool closeRequested = false;

// Slices of the idle wait: a stopping server ends idle connections within one slice.
constexpr auto kIdleSlice = std::chrono::milliseconds(100);
// A refused request's answer is followed by a short discard of what the client still sends, so
// that the client reads the answer instead of a reset; the discarded bytes are never kept.
constexpr std::size_t kLingerBytes = 2 * 1024 * 1024;
constexpr auto kLingerTime = std::chrono::seconds(1);

// Waits for the socket to be ready; false on timeout or error.
bool waitFor(socket_t sock, short events, std::chrono::milliseconds timeout) {
  pollfd fd{sock, events, 0};
  const auto end = Clock::now() + timeout;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    const int ready = ::poll(&fd, 1, static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0)));
    if (ready > 0) return (fd.revents & (events | POLLHUP | POLLERR)) != 0;
    if (ready == 0) return false;
    if (errno != EINTR) return false;
  }
}

void addressOf(socket_t sock, bool peer, std::string& ip, int& port) {
  sockaddr_storage address{};
  socklen_t length = sizeof(address);
  const int got = peer ? ::getpeername(sock, reinterpret_cast<sockaddr*>(&address), &length)
                       : ::getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length);
  if (got != 0) return;
  std::array<char, NI_MAXHOST> host{};
  std::array<char, NI_MAXSERV> service{};
  if (::getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host.data(), host.size(), service.data(),
                    service.size(), NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
    ip = host.data();
    port = std::atoi(service.data());
  }
}

// One accepted connection. Reads are buffered (the library reads request lines byte by byte) and
// bounded per request in time and in bytes.
class ConnectionStream : public httplib::Stream {
 public:
  ConnectionStream(socket_t sock, const TRestConnectionLimits& limits) : sock_(sock), limits_(limits) {}

  // Waits for the first byte of the next request; false when none comes in time or stop() says so.
  template <typename Stop>
  bool awaitRequest(Stop stop) {
    if (start_ < end_) return true;
    const auto end = Clock::now() + limits_.idleTimeout;
    while (Clock::now() < end) {
      if (stop()) return false;
      if (waitFor(sock_, POLLIN, kIdleSlice)) return true;
    }
    return false;
  }

  void beginRequest() {
    deadline_ = Clock::now() + limits_.requestTimeout;
    consumed_ = 0;
  }

  // The request ran out of time or bytes, or the peer failed: the connection cannot go on.
  bool broken() const { return broken_; }

  bool is_readable() const override { return start_ < end_ || waitFor(sock_, POLLIN, readWait()); }
  bool is_writable() const override { return waitFor(sock_, POLLOUT, limits_.ioTimeout); }

  ssize_t read(char* ptr, size_t size) override {
    if (start_ == end_ && !fill()) return -1;
    if (start_ == end_) return 0;
    const std::size_t n = std::min(size, end_ - start_);
    std::copy_n(buffer_.data() + start_, n, ptr);
    start_ += n;
    consumed_ += n;
    return static_cast<ssize_t>(n);
  }

  ssize_t write(const char* ptr, size_t size) override {
    if (!is_writable()) {
      broken_ = true;
      return -1;
    }
    ssize_t n = 0;
    do {
      n = ::send(sock_, ptr, size, MSG_NOSIGNAL);
    } while (n < 0 && errno == EINTR);
    if (n < 0) broken_ = true;
    return n;
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { addressOf(sock_, true, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { addressOf(sock_, false, ip, port); }
  socket_t socket() const override { return sock_; }

 private:
  std::chrono::milliseconds readWait() const {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
    return std::clamp(left, std::chrono::milliseconds(0), limits_.ioTimeout);
  }

  // Refills the buffer; false when the request has used up its bytes or its time, or on error.
  bool fill() {
    if (consumed_ >= limits_.requestBytes || !waitFor(sock_, POLLIN, readWait())) {
      broken_ = true;
      return false;
    }
    ssize_t n = 0;
    do {
      n = ::recv(sock_, buffer_.data(), buffer_.size(), 0);
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
      broken_ = true;
      return false;
    }
    start_ = 0;
    end_ = static_cast<std::size_t>(n);
    return true;
  }

  socket_t sock_;
  const TRestConnectionLimits& limits_;
  std::array<char, 16384> buffer_{};
  std::size_t start_ = 0;
  std::size_t end_ = 0;
  std::size_t consumed_ = 0;
  Clock::time_point deadline_ = Clock::now();
  bool broken_ = false;
};

void lingerAfterRefusal(socket_t sock) {
  ::shutdown(sock, SHUT_WR);
  std::array<char, 16384> discard{};
  std::size_t total = 0;
  const auto end = Clock::now() + kLingerTime;
  while (total < kLingerBytes && Clock::now() < end &&
         waitFor(sock, POLLIN, std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()))) {
    const ssize_t n = ::recv(sock, discard.data(), discard.size(), 0);
    if (n <= 0) break;
    total += static_cast<std::size_t>(n);
  }
}

}  // namespace

void closeConnectionAfterAnswer() { closeRequested = true; }

TRestHttpServer::TRestHttpServer(TRestConnectionLimits limits) : limits_(limits) {
  // The library's default also sets SO_REUSEPORT, which lets a second server share the port.
  set_socket_options([](socket_t sock) {
    int yes = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
  });
}

bool TRestHttpServer::bindListener(const std::string& host, int port, int backlog) {
  if (!bind_to_port(host, port)) return false;
  // The library listens with a backlog of 5; listening again only widens the queue.
  ::listen(svr_sock_, backlog);
  return true;
}

bool TRestHttpServer::process_and_close_socket(socket_t sock) {
  ConnectionStream stream(sock, limits_);
  bool ok = true;
  bool refused = false;
  for (std::size_t left = limits_.requestsPerConnection; left > 0; --left) {
    if (!stream.awaitRequest([this] { return svr_sock_ == INVALID_SOCKET; })) break;
    stream.beginRequest();
    closeRequested = false;
    bool closedByClient = false;
    ok = process_request(stream, left == 1, closedByClient, nullptr);
    refused = closeRequested;
    closeRequested = false;
    if (!ok || closedByClient || refused || stream.broken()) break;
  }
  if (refused) lingerAfterRefusal(sock);
  ::shutdown(sock, SHUT_RDWR);
  ::close(sock);
  return ok;
}
