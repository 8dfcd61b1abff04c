#pragma once

// The HTTP listener of the server: the library's routing and answers, over connections that this
// class reads and writes itself, so that no client can hold a worker for long or make the server
// read more than a request may hold.

#include <chrono>
#include <cstddef>
#include <string>

#include <httplib.h>

// What one connection may take from the server.
struct TRestConnectionLimits {
  // Longest wait for one read or one write to make progress.
  std::chrono::milliseconds ioTimeout{std::chrono::seconds(5)};
  // Longest wait for the next request on a kept-alive connection.
  std::chrono::milliseconds idleTimeout{std::chrono::seconds(5)};
  // Time from the first byte of a request to its last: a client that trickles is cut off.
  std::chrono::milliseconds requestTimeout{std::chrono::seconds(30)};
  // Bytes one request may bring, head and body together.
  std::size_t requestBytes = 0;
  std::size_t requestsPerConnection = 5;
};

class TRestHttpServer : public httplib::Server {
 public:
  explicit TRestHttpServer(TRestConnectionLimits limits);

  // Binds with the address reusable but never shared with another listener, and a backlog that
  // absorbs bursts; false with errno set when the address cannot be had.
  bool bindListener(const std::string& host, int port, int backlog);

 private:
  bool process_and_close_socket(socket_t sock) override;

  TRestConnectionLimits limits_;
};

// Ends the connection of the request being handled on the calling thread once its answer is
// written: its unread body is never read.
void closeConnectionAfterAnswer();
