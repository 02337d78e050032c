#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/BackendServer.h"

namespace orbitra {
namespace {

using namespace std::chrono_literals;

constexpr const char* kKey = "0123456789abcdef0123456789abcdef";
constexpr const char* kRequest =
    "POST /Client/GetTime HTTP/1.1\r\nHost: test\r\nContent-Length: 2\r\nContent-Type: application/json\r\n\r\n{}";

/// A connection to the server, as any client would open it.
class Connection {
 public:
  explicit Connection(int port) {
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    isOpen_ = connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { close(socket_); }

  bool IsOpen() const { return isOpen_; }
  /// False once the server has closed the connection.
  bool Send(std::string_view text) const { return send(socket_, text.data(), text.size(), MSG_NOSIGNAL) > 0; }
  /// What has come within `wait`.
  std::string Receive(std::chrono::milliseconds wait) const {
    pollfd readable{.fd = socket_, .events = POLLIN};
    if (poll(&readable, 1, static_cast<int>(wait.count())) <= 0) return "";
    char buffer[4096];
    const ssize_t size = recv(socket_, buffer, sizeof buffer, 0);
    return size > 0 ? std::string(buffer, size) : "";
  }

 private:
  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
  bool isOpen_ = false;
};

TEST(HttpBackend, AnswersAFreshClientWhileOthersSendSlowlyOrIdle) {
  constexpr int kSlowClients = 16;
  constexpr int kIdleClients = 8;
  // Far beyond the few milliseconds an answer takes, and short of a forever.
  constexpr auto kPatience = 5s;
  constexpr auto kTrickle = 500ms;

  const TemporaryFolder content;
  const BackendServer server(kKey, content.path());
  const int port = std::stoi(server.Url().substr(server.Url().rfind(':') + 1));

  // Clients that asked once and keep their connections open for more.
  std::vector<std::unique_ptr<Connection>> idle;
  for (int client = 0; client < kIdleClients; ++client) {
    idle.push_back(std::make_unique<Connection>(port));
    ASSERT_TRUE(idle.back()->IsOpen() && idle.back()->Send(kRequest));
    ASSERT_THAT(idle.back()->Receive(kPatience), testing::StartsWith("HTTP/1.1 "));
  }
  // Clients that send the head of a request a letter at a time, never finishing it.
  std::vector<std::unique_ptr<Connection>> slow;
  for (int client = 0; client < kSlowClients; ++client) {
    slow.push_back(std::make_unique<Connection>(port));
    ASSERT_TRUE(slow.back()->IsOpen() && slow.back()->Send("POST /Client/GetTime HTTP/1.1\r\nHost: test\r\nX-Slow: "));
  }

  const Connection fresh(port);
  ASSERT_TRUE(fresh.IsOpen() && fresh.Send(kRequest));
  std::string answer;
  const auto start = std::chrono::steady_clock::now();
  while (answer.empty() && std::chrono::steady_clock::now() - start < kPatience) {
    answer = fresh.Receive(kTrickle);
    for (const auto& client : slow) client->Send("a");
  }
  EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 401")) << "no answer within the patience";
}

}  // namespace
}  // namespace orbitra
