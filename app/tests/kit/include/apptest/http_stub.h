// A tiny HTTP server on 127.0.0.1 for the update check: it answers every
// connection with one canned response, or never, and records the request
// lines.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace app {

// No proxy may stand between the check and the stub; wxURL reads the proxy
// once, when the first URL is made.
void UnsetProxies();

// "HTTP/1.0 <status>" with the body and its length.
std::string HttpResponse(const std::string& status, const std::string& body);

class HttpStub {
 public:
  // Reads each request and then holds the connection open without a word,
  // until the stub goes.
  struct NeverAnswers {};

  // An empty response closes each connection at once, unread.
  explicit HttpStub(std::string response);
  explicit HttpStub(NeverAnswers);
  ~HttpStub();
  HttpStub(const HttpStub&) = delete;
  HttpStub& operator=(const HttpStub&) = delete;

  // "http://127.0.0.1:<port>" followed by `path`.
  std::string Url(const std::string& path) const;
  std::vector<std::string> RequestLines() const;

 private:
  void Serve();
  void Answer(int client);

  void Listen();

  std::string response_;
  bool answers_ = true;
  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::condition_variable closing_;
  bool stopping_ = false;  // under mutex_
  std::vector<std::string> requests_;
};

}  // namespace app
