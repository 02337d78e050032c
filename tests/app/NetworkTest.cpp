#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app/DesktopServices.h"
#include "app/Settings.h"
#include "backend/GameFixture.h"
#include "platform/services/BackendClient.h"

namespace orbitra {
namespace {

constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

/// Puts the calling thread, and every thread that it starts, in a network of its own with nothing but a loopback,
/// for as long as this lives.
class WithoutNetwork {
 public:
  WithoutNetwork() : own_(open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC)) {
    if (own_ < 0 || unshare(CLONE_NEWNET) != 0) reason_ = std::strerror(errno);
  }
  ~WithoutNetwork() {
    if (reason_.empty()) setns(own_, CLONE_NEWNET);
    if (own_ >= 0) close(own_);
  }
  WithoutNetwork(const WithoutNetwork&) = delete;
  WithoutNetwork& operator=(const WithoutNetwork&) = delete;

  /// Empty when the network is taken away.
  const std::string& Reason() const { return reason_; }

 private:
  int own_;
  std::string reason_;
};

TEST(Network, WithNothingButALoopbackTheRealServicesTakeTheOfflineRoad) {
  const WithoutNetwork isolated;
  if (!isolated.Reason().empty()) GTEST_SKIP() << "cannot take the network away here: " << isolated.Reason();

  // A backend on this machine is still at hand; the built-in one stands for the hosted one, and that is not.
  const TemporaryFolder folder;
  for (const auto& [url, isReachable] : {std::pair<std::string, bool>{"", false},
                                         {"https://backend.example.com", false},
                                         {"http://127.0.0.1:8470", true},
                                         {"https://localhost/", true}}) {
    Services services{.dataFolder = folder.path(), .contentKey = kKey};
    Settings settings;
    settings.backend.url = url;
    FillWithDesktopServices(services, settings);
    EXPECT_EQ(services.network->IsReachable(), isReachable) << url;
  }

  Game game;
  // The desktop's own connection and built-in backend, in place of the scripted player's.
  game.driver.services.network = nullptr;
  game.driver.services.backendTransport = nullptr;
  game.ReachLoginPage();
  game.Play("tap LoginWithFB\nexpect toast No Internet Connection!\ntap Guest");
  game.Arrive(9);
  EXPECT_FALSE(Services::Get().backend->IsClientLoggedIn());
}

}  // namespace
}  // namespace orbitra
