/*
 * Drives the backend client and its transports end to end, in process and over real loopback
 * sockets. Requests are queued by a send and their callbacks run from a later poll, so the tests
 * pump the transport or HTTP object through PollUntil before they look at a result. One shared
 * conversation is run against both the in-process and the HTTP transport, which holds them to the
 * same behaviour. The other tests cover which addresses plain HTTP may reach, size and time
 * limits, late loading of libcurl, the thread that callbacks run on, and answers that cannot be
 * parsed.
 */
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

#include "local_backend/InProcessTransport.h"
#include "local_backend/LocalBackend.h"
#include "local_backend/SimulatedTransport.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/services/BackendClient.h"
#include "platform/services/HttpTransport.h"
#include "support/BackendServer.h"

namespace orbitra {
namespace {

constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

// Asks isDone before each one-millisecond sleep and gives up after 30,000 rounds, so at least
// thirty seconds. It returns the same way in both cases, so a caller has to check its own
// condition afterwards.
template <class Source>
void PollUntil(Source& source, const std::function<bool()>& isDone) {
  for (int tries = 0; tries < 30'000 && !isDone(); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    source.Poll();
  }
}

/// A server on loopback that takes connections and never says a word.
class SilentServer {
 public:
  SilentServer() {
    // The port is left at zero, which makes the kernel choose a free one, so tests running side by
    // side do not collide.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    // The chain stops at the first call that fails. Nothing ever accepts: the kernel completes the
    // handshake for a listening socket by itself, so a client connects and then waits. getsockname
    // writes the chosen port back into address.
    isListening_ = bind(socket_, reinterpret_cast<sockaddr*>(&address), size) == 0 && listen(socket_, 1) == 0 &&
                   getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    // The port is in network byte order and has to be turned round before it goes into a URL.
    port_ = ntohs(address.sin_port);
  }
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;
  ~SilentServer() { close(socket_); }

  bool IsListening() const { return isListening_; }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  // Opened by its initializer, which runs before the constructor body, so bind already has a
  // socket to work with.
  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
  bool isListening_ = false;
  int port_ = 0;
};

/// A refused call, a login and a script, each begun by the answer to the one before.
void ExpectAConversation(BackendTransport& transport) {
  CallbackOwner owner;
  BackendClient client(transport, "title");
  std::string reply;
  // Kept as a named step because it may only run after the login has succeeded; it is handed to
  // Login as the success callback below.
  const auto spend = [&] {
    client.ExecuteCloudScript({"updateNewPlayerCurrency", R"({"OD":"12300"})"},
                              {&owner, [&](const ExecuteCloudScriptResult& result) { reply = result.FunctionResult; }},
                              {});
  };
  // No one is logged in yet, so GetTime has to fail, and its error callback starts the login. Had
  // it succeeded instead, the empty success callback would leave reply empty and the check at the
  // end would fail.
  client.Send(GetTimeRequest{}, {},
              {&owner, [&](const BackendError& error) {
                 EXPECT_EQ(error.errorCode, BackendErrorCode::kNotAuthenticated);
                 client.Login({.AndroidDeviceId = "d", .CreateAccount = true}, {&owner, spend}, {});
               }});
  // One wait covers all three calls, since each later one is sent from inside a callback that this
  // polling runs.
  PollUntil(transport, [&] { return !reply.empty(); });
  // FunctionResult holds JSON within a JSON string, so the quote after coins is still escaped and
  // the raw literal has to include the backslash.
  EXPECT_THAT(reply, testing::HasSubstr(R"(coins\":70)"));
}

TEST(Transport, CarriesAConversationInProcess) {
  const ManualClock clock;
  InProcessTransport transport(std::make_unique<LocalBackend>(Path(), local_backend::TitleContent{.key = kKey}, clock));
  ExpectAConversation(transport);
}

TEST(Transport, ReachesTheBackendInProcessOnlyOverTheNetwork) {
  const ManualClock clock;
  // Shared with the transport, so the test can switch the network on and off while the transport
  // is in use.
  const auto network = std::make_shared<SwitchedNetwork>();
  network->isOn = false;
  InProcessTransport transport(std::make_unique<LocalBackend>(Path(), local_backend::TitleContent{.key = kKey}, clock),
                               network);
  CallbackOwner owner;
  std::optional<Result<std::string>> answer;
  transport.Post({.operation = "GetTime", .body = "{}"},
                 {&owner, [&](const Result<std::string>& got) { answer = got; }});
  // Even a failure that is known at once must wait for Poll, so a caller never has its callback
  // run inside Post.
  EXPECT_FALSE(answer) << "answers come from a poll";
  transport.Poll();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->Error(), "no connection");

  // The same transport carries on once the network is back; the earlier failure leaves nothing
  // behind.
  network->isOn = true;
  ExpectAConversation(transport);
}

TEST(Transport, CarriesAConversationOverHttp) {
  const TemporaryFolder content;
  const BackendServer server(kKey, content.path());
  HttpTransport transport(std::make_shared<CurlHttp>(), server.Url());
  ExpectAConversation(transport);
}

TEST(Transport, PlainHttpGoesOnlyToThisMachine) {
  // Any host will do over https, while plain http is accepted for the loopback names and addresses
  // only, with or without a port.
  for (const char* url : {"https://example.com", "http://127.0.0.1:80/", "http://localhost", "http://[::1]:9"}) {
    EXPECT_TRUE(HttpTransport::CheckUrl(url)) << url;
  }
  for (const char* url : {"", "http://example.com", "http://localhost.example.com", "http://127.0.0.1:1@example.com",
                          "file:///etc/passwd"}) {
    EXPECT_FALSE(HttpTransport::CheckUrl(url)) << url;
  }
  for (const char* url : {"http://127.0.0.1:80/", "https://localhost", "http://[::1]:9/base"}) {
    EXPECT_TRUE(HttpTransport::IsOnThisMachine(url)) << url;
  }
  // A stricter question than CheckUrl: https to another host is refused here, and so is a file URL
  // even when it names localhost.
  for (const char* url : {"", "https://example.com", "https://localhost.example.com", "http://127.0.0.1:1@example.com",
                          "file://localhost/etc"}) {
    EXPECT_FALSE(HttpTransport::IsOnThisMachine(url)) << url;
  }
}

TEST(CurlHttp, KeepsToItsLimits) {
  const TemporaryFolder content;
  const BackendServer server(kKey, content.path());
  const SilentServer silent;
  ASSERT_TRUE(silent.IsListening());

  CurlHttp http;
  CallbackOwner owner;
  // Sends one request and waits for its error text. If the wait runs out, the result is "no
  // answer", which matches none of the expected texts.
  const auto failureOf = [&](HttpRequest request) {
    std::optional<std::string> failure;
    http.Send(std::move(request), {&owner, [&](const Result<HttpResponse>& response) { failure = response.Error(); }});
    PollUntil(http, [&] { return failure.has_value(); });
    return failure.value_or("no answer");
  };
  // Ten bytes is less than any HTTP answer with a JSON envelope needs, so the limit is hit on a
  // server that otherwise answers normally.
  EXPECT_EQ(failureOf({.url = server.Url() + "/Client/GetTime", .body = "{}", .maxAnswerSize = 10}),
            "the answer is too large");
  // The server accepts and stays silent, so only the 50-millisecond limit can end this request.
  // The text is libcurl's own description of the error.
  EXPECT_EQ(failureOf({.url = silent.Url(), .body = "", .timeoutSeconds = 0.05}), "Timeout was reached");
  EXPECT_EQ(failureOf({.url = "file:///etc/passwd"}), "Unsupported protocol");
}

/// Whether the process has libcurl mapped.
bool HasLibcurl() {
  std::ifstream maps("/proc/self/maps");
  // Reads the whole map as one string; a shared library that is loaded appears there by its path.
  return std::string(std::istreambuf_iterator<char>(maps), {}).find("/libcurl.so") != std::string::npos;
}

TEST(CurlHttp, LoadsLibcurlOnlyForItsFirstRequest) {
  // In a process of its own, since an earlier test of this one may have sent a request.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child reports through its exit code, since nothing it sets in memory reaches this process.
  // The empty pattern accepts whatever it prints to stderr.
  EXPECT_EXIT(
      {
        CurlHttp idle;
        idle.Poll();
        std::exit(HasLibcurl() ? EXIT_FAILURE : EXIT_SUCCESS);
      },
      testing::ExitedWithCode(EXIT_SUCCESS), "")
      << "a game that sends nothing must not load it";

  CurlHttp http;

  const TemporaryFolder content;
  const BackendServer server(kKey, content.path());
  CallbackOwner owner;
  std::optional<int> status;
  // A failed request is stored as 0 rather than left unset, so the wait ends at once and the check
  // for a status above 0 fails.
  http.Send({.url = server.Url() + "/Client/GetTime", .body = "{}"},
            {&owner, [&](const Result<HttpResponse>& response) { status = response ? response->status : 0; }});
  PollUntil(http, [&] { return status.has_value(); });
  EXPECT_GT(status.value_or(0), 0) << "the server answered";
  EXPECT_TRUE(HasLibcurl());
}

TEST(CurlHttp, NeverHoldsUpTheFrameAndAnswersOnIt) {
  const TemporaryFolder content;
  const BackendServer server(kKey, content.path());
  const SilentServer silent;
  ASSERT_TRUE(silent.IsListening());

  CallbackOwner owner;
  // Declared outside the block so that it can still be read after the HTTP object has been
  // destroyed.
  std::optional<std::thread::id> answeredOn;
  {
    CurlHttp http;
    bool isSilentAnswered = false;
    // Its limit of 600 seconds is far longer than the polling lasts, so this request is surely
    // still open when the block ends.
    http.Send({.url = silent.Url(), .body = "", .timeoutSeconds = 600},
              {&owner, [&](const Result<HttpResponse>&) { isSilentAnswered = true; }});
    http.Send({.url = server.Url() + "/Client/GetTime", .body = "{}"},
              {&owner, [&](const Result<HttpResponse>&) { answeredOn = std::this_thread::get_id(); }});
    PollUntil(http, [&] { return answeredOn.has_value(); });
    EXPECT_FALSE(isSilentAnswered) << "a server that says nothing gets no answer in, and holds nothing up";
    // Ending with a request under way neither waits for it nor answers it.
  }
  // Callbacks must run on the thread that polls, not on a worker, because game code touches its
  // state from them without locks.
  EXPECT_EQ(answeredOn, std::this_thread::get_id());
}

TEST(BackendClient, TakesAMalformedAnswerForAFailure) {
  const ManualClock clock;
  CallbackOwner owner;
  // The answers go from no JSON at all, through a cut-off object and a code of the wrong type, to
  // logins that lack a field or hold one of the wrong kind. One ticket contains a line break,
  // which would start a new header if it were sent in one.
  for (const std::string_view answer :
       {"", "<html>", "[]", "{}", R"({"code":200,"status":"OK","da)", R"({"code":"200"})", R"({"code":200})",
        R"({"code":200,"data":7})", R"({"code":200,"data":{}})",
        R"({"code":200,"data":{"PlayFabId":"A","SessionTicket":"t"}})",
        R"({"code":200,"data":{"PlayFabId":"A","SessionTicket":"t\r\nHost: x","InfoResultPayload":{}}})",
        R"({"code":200,"data":{"PlayFabId":"A","SessionTicket":"t","InfoResultPayload":{"UserData":[]}}})"}) {
    SimulatedTransport transport([&](const BackendRequest&) { return std::string(answer); }, clock);
    BackendClient client(transport, "title");
    int failures = 0;
    // Player data is asked for here, so an answer without a usable InfoResultPayload is incomplete
    // even when it has an id and a ticket.
    client.Login({.AndroidDeviceId = "d", .InfoRequestParameters = LoginInfoRequest{}},
                 {&owner, [&] { ADD_FAILURE() << answer; }}, {&owner, [&] { ++failures; }});
    transport.Poll();
    // Exactly one failure: a bad answer must neither vanish nor be reported twice, and it must
    // leave the client logged out.
    EXPECT_EQ(failures, 1) << answer;
    EXPECT_FALSE(client.IsClientLoggedIn());
  }
}

}  // namespace
}  // namespace orbitra
