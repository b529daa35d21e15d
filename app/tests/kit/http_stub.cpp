// HttpStub: a blocking accept loop on its own thread, ended by shutting the
// listening socket down.
#include "apptest/http_stub.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace app {
namespace {

// A request line and headers larger than this are not expected.
constexpr size_t kMaxRequest = 64 * 1024;

// TCP may deliver the request in pieces, so this reads until the blank line that ends the headers.
// The limit is checked before each read: at 65535 bytes one more read of up to 1024 still happens.
// On an error or a closed connection it returns what came so far.
std::string ReadRequest(int client) {
  std::string request;
  char buffer[1024];
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < kMaxRequest) {
    const ssize_t got = recv(client, buffer, sizeof buffer, 0);
    if (got <= 0) break;
    request.append(buffer, size_t(got));
  }
  return request;
}

void SendAll(int client, const std::string& bytes) {
  for (size_t sent = 0; sent < bytes.size();) {
    // send may take only part of the bytes, so the loop goes on from `sent`. MSG_NOSIGNAL turns a
    // client that has hung up into an error instead of a SIGPIPE that would kill the test program.
    const ssize_t n = send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += size_t(n);
  }
}

}  // namespace

void UnsetProxies() {
  for (const char* name : {"HTTP_PROXY", "http_proxy", "HTTPS_PROXY", "https_proxy", "no_proxy", "NO_PROXY"}) unsetenv(name);
}

std::string HttpResponse(const std::string& status, const std::string& body) {
  return "HTTP/1.0 " + status + "\r\nContent-Type: text/xml\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

HttpStub::HttpStub(std::string response) : response_(std::move(response)) { Listen(); }

HttpStub::HttpStub(NeverAnswers) : answers_(false) { Listen(); }

void HttpStub::Listen() {
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port, which getsockname then reads back for Url.
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener_, 8) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ADD_FAILURE() << "the HTTP stub cannot listen: errno " << errno;
    return;
  }
  port_ = ntohs(address.sin_port);
  // Started last, since Serve uses the listener at once. After a failure above there is no thread
  // and port_ stays 0.
  thread_ = std::thread(&HttpStub::Serve, this);
}

HttpStub::~HttpStub() {
  {
    // Set under the lock, or Answer could find it false and begin its wait just after the
    // notification.
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  closing_.notify_all();
  if (listener_ < 0) return;
  shutdown(listener_, SHUT_RDWR);  // wakes the blocked accept
  if (thread_.joinable()) thread_.join();
  // Closed only after the join: until then Serve may still call accept on this descriptor, whose
  // number could be reused.
  close(listener_);
}

std::string HttpStub::Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

std::vector<std::string> HttpStub::RequestLines() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

void HttpStub::Serve() {
  for (;;) {
    const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) {
      // A signal or a client that gave up early does not end the loop; other errors do, among them
      // the one that follows the destructor's shutdown.
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;
    }
    // Connections are served one at a time, so with NeverAnswers the first one keeps this thread
    // until the stub goes.
    Answer(client);
    close(client);
  }
}

void HttpStub::Answer(int client) {
  if (answers_ && response_.empty()) return;
  const std::string request = ReadRequest(client);
  std::unique_lock<std::mutex> lock(mutex_);
  // Recorded before the response is sent, so a client that has its answer finds its line in
  // RequestLines. Without a line end, find gives npos and the whole text is kept.
  requests_.push_back(request.substr(0, request.find("\r\n")));
  if (!answers_) {
    closing_.wait(lock, [this] { return stopping_; });
    return;
  }
  // Sending can block, and RequestLines needs the mutex meanwhile.
  lock.unlock();
  SendAll(client, response_);
}

}  // namespace app
