/*
 * Runs HTTP requests through libcurl on a worker thread and answers them on the thread that calls
 * Poll. Send puts a Transfer into a mailbox and wakes the worker, which drives all transfers
 * through one multi handle and puts the ended ones into a second mailbox for Poll to empty. A
 * Transfer has one owner at a time, so its contents need no lock. Without the library, Send only
 * queues the callback, and Poll answers it with the reason.
 */
#include "platform/desktop/CurlHttp.h"

#include <curl/curl.h>

#include <map>
#include <thread>
#include <type_traits>
#include <utility>

#include "platform/base/Mailbox.h"
#include "platform/desktop/LateLibrary.h"

namespace orbitra {
namespace {

// This has to be a long: easySetopt is variadic and converts nothing, so an int would be read as
// the wrong type.
constexpr long kMaxRedirections = 3;
constexpr int kIdleWaitMilliseconds = 60'000;

/// The functions of libcurl that the transfers use. The built-in backend needs no web at all, so the library is loaded
/// at the first request.
struct Curl {
  CURLcode (*globalInit)(long flags);
  CURL* (*easyInit)();
  CURLcode (*easySetopt)(CURL* handle, CURLoption option, ...);
  CURLcode (*easyGetinfo)(CURL* handle, CURLINFO info, ...);
  void (*easyCleanup)(CURL* handle);
  const char* (*easyStrerror)(CURLcode code);
  curl_slist* (*slistAppend)(curl_slist* list, const char* line);
  void (*slistFreeAll)(curl_slist* list);
  CURLM* (*multiInit)();
  CURLMcode (*multiCleanup)(CURLM* multi);
  CURLMcode (*multiAddHandle)(CURLM* multi, CURL* handle);
  CURLMcode (*multiRemoveHandle)(CURLM* multi, CURL* handle);
  CURLMcode (*multiPerform)(CURLM* multi, int* running);
  CURLMsg* (*multiInfoRead)(CURLM* multi, int* left);
  CURLMcode (*multiPoll)(CURLM* multi, curl_waitfd extra[], unsigned count, int milliseconds, int* ready);
  CURLMcode (*multiWakeup)(CURLM* multi);
};

// Looks up every function before deciding, so a Curl that is handed out has no null pointers. Of
// several missing functions, the first is reported.
Result<Curl> LoadCurl() {
  const Result<LateLibrary> library = LateLibrary::Open("libcurl.so.4");
  if (!library) return Failure{library.Error()};
  Curl curl{};
  std::string missing;
  const auto find = [&](auto& function, const char* name) {
    // The type to look up comes from the field itself, so the declarations in Curl must match
    // libcurl's own signatures.
    const auto found = library->Find<std::remove_reference_t<decltype(function)>>(name);
    if (found) function = *found;
    if (!found && missing.empty()) missing = found.Error();
  };
  find(curl.globalInit, "curl_global_init");
  find(curl.easyInit, "curl_easy_init");
  find(curl.easySetopt, "curl_easy_setopt");
  find(curl.easyGetinfo, "curl_easy_getinfo");
  find(curl.easyCleanup, "curl_easy_cleanup");
  find(curl.easyStrerror, "curl_easy_strerror");
  find(curl.slistAppend, "curl_slist_append");
  find(curl.slistFreeAll, "curl_slist_free_all");
  find(curl.multiInit, "curl_multi_init");
  find(curl.multiCleanup, "curl_multi_cleanup");
  find(curl.multiAddHandle, "curl_multi_add_handle");
  find(curl.multiRemoveHandle, "curl_multi_remove_handle");
  find(curl.multiPerform, "curl_multi_perform");
  find(curl.multiInfoRead, "curl_multi_info_read");
  find(curl.multiPoll, "curl_multi_poll");
  find(curl.multiWakeup, "curl_multi_wakeup");
  if (!missing.empty()) return Failure{missing};
  // This has to come before any other libcurl call. It runs once, as TheCurl keeps the result.
  curl.globalInit(CURL_GLOBAL_DEFAULT);
  return curl;
}

/// Loaded once for the process; a library that cannot be loaded fails every request with the reason.
const Result<Curl>& TheCurl() {
  static const Result<Curl> curl = LoadCurl();
  return curl;
}

// Reaching through TheCurl without a check works because a list can exist only once the library
// has loaded.
struct FreeList {
  void operator()(curl_slist* list) const { TheCurl()->slistFreeAll(list); }
};

// Everything one request needs until it is answered. libcurl keeps pointers into it, so it stays
// at one heap address while its owner changes.
struct Transfer {
  HttpRequest request;
  Callback<const Result<HttpResponse>&> onAnswer;
  HttpResponse response;
  CURLcode outcome = CURLE_OK;
  std::unique_ptr<curl_slist, FreeList> headers;
};

std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
  Transfer& transfer = *static_cast<Transfer*>(target);
  // Taking fewer bytes than offered makes libcurl end the transfer with CURLE_WRITE_ERROR, which
  // Poll reports as too large an answer. A body of exactly `maxAnswerSize` still passes.
  if (transfer.response.body.size() + count > transfer.request.maxAnswerSize) return 0;
  transfer.response.body.append(bytes, count);
  return count;
}

CURL* OpenHandle(const Curl& curl, Transfer& transfer) {
  const HttpRequest& request = transfer.request;
  for (const std::string& line : request.headers) {
    // Append takes over the old list and returns its head, often the same pointer. Without the
    // release, reset would free the list just extended.
    transfer.headers.reset(curl.slistAppend(transfer.headers.release(), line.c_str()));
  }
  CURL* handle = curl.easyInit();
  curl.easySetopt(handle, CURLOPT_URL, request.url.c_str());
  curl.easySetopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  // Without this libcurl may use signals for timeouts, which do not suit a process with several
  // threads.
  curl.easySetopt(handle, CURLOPT_NOSIGNAL, 1L);
  // libcurl takes whole milliseconds, so 30 seconds become 30000. It reads 0 as no limit.
  curl.easySetopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
  // libcurl does not copy the header list, nor the body set below. Both live in the Transfer,
  // which has to outlast the handle.
  curl.easySetopt(handle, CURLOPT_HTTPHEADER, transfer.headers.get());
  curl.easySetopt(handle, CURLOPT_WRITEFUNCTION, Receive);
  curl.easySetopt(handle, CURLOPT_WRITEDATA, &transfer);
  // What is sent in the clear is meant for this machine, not for a proxy.
  if (request.body && request.url.starts_with("http://")) curl.easySetopt(handle, CURLOPT_PROXY, "");
  if (request.body) {
    curl.easySetopt(handle, CURLOPT_POSTFIELDS, request.body->data());
    // With the size given, a body may contain zero bytes or be empty.
    curl.easySetopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
    // On a kept connection that has died libcurl would send the request again, and it may already have been applied.
    curl.easySetopt(handle, CURLOPT_FRESH_CONNECT, 1L);
    curl.easySetopt(handle, CURLOPT_FORBID_REUSE, 1L);
  } else {
    // Only requests without a body follow redirections; one with a body gets the redirecting
    // answer itself.
    curl.easySetopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easySetopt(handle, CURLOPT_MAXREDIRS, kMaxRedirections);
    curl.easySetopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  }
  return handle;
}

}  // namespace

class CurlHttp::Transfers {
 public:
  explicit Transfers(const Curl& curl) : curl_(curl), thread_([this](std::stop_token stop) { Run(stop); }) {}
  ~Transfers() {
    // Only asks the worker to stop and wakes it. The join comes when `thread_` is destroyed,
    // before the members it uses.
    thread_.request_stop();
    curl_.multiWakeup(multi_.get());
  }

  void Start(std::unique_ptr<Transfer> transfer) {
    // The transfer goes in before the wake-up, or the worker could look, find nothing and sleep
    // again.
    waiting_.Put(std::move(transfer));
    curl_.multiWakeup(multi_.get());
  }

  const Curl& Library() const { return curl_; }

  std::vector<std::unique_ptr<Transfer>> TakeFinished() { return finished_.TakeAll(); }

 private:
  void Run(std::stop_token stop) {
    while (!stop.stop_requested()) {
      for (auto& transfer : waiting_.TakeAll()) {
        CURL* handle = OpenHandle(curl_, *transfer);
        curl_.multiAddHandle(multi_.get(), handle);
        // The map takes ownership under the handle, by which libcurl later names the ended
        // transfer.
        running_[handle] = std::move(transfer);
      }
      int count = 0;
      curl_.multiPerform(multi_.get(), &count);
      while (const CURLMsg* done = curl_.multiInfoRead(multi_.get(), &count)) {
        // The message is no longer valid once its handle is removed, so Finish gets copies of what
        // it needs.
        Finish(done->easy_handle, done->data.result);
      }
      // Sleeps until there is network activity, a libcurl timeout or a wake-up. A wake-up sent
      // before the wait begins ends it at once, so a request added meanwhile is not left for a
      // minute. After a stop, the loop below closes the remaining handles, and their callbacks are
      // not called.
      curl_.multiPoll(multi_.get(), nullptr, 0, kIdleWaitMilliseconds, nullptr);
    }
    while (!running_.empty()) Finish(running_.begin()->first, CURLE_ABORTED_BY_CALLBACK);
  }

  void Finish(CURL* handle, CURLcode outcome) {
    std::unique_ptr<Transfer> transfer = std::move(running_.extract(handle).mapped());
    long status = 0;
    // The status has to be read while the handle still exists, and the handle has to leave the
    // multi handle before it is cleaned up.
    curl_.easyGetinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    curl_.multiRemoveHandle(multi_.get(), handle);
    curl_.easyCleanup(handle);
    transfer->response.status = static_cast<int>(status);
    transfer->outcome = outcome;
    finished_.Put(std::move(transfer));
  }

  struct FreeMulti {
    void operator()(CURLM* multi) const { TheCurl()->multiCleanup(multi); }
  };

  const Curl& curl_;
  std::unique_ptr<CURLM, FreeMulti> multi_{curl_.multiInit()};
  Mailbox<std::unique_ptr<Transfer>> waiting_;
  Mailbox<std::unique_ptr<Transfer>> finished_;
  std::map<CURL*, std::unique_ptr<Transfer>> running_;
  // Declared last so that the thread starts after the members it uses are built and is joined
  // before they are destroyed.
  std::jthread thread_;
};

CurlHttp::CurlHttp() = default;
CurlHttp::~CurlHttp() = default;

void CurlHttp::Send(HttpRequest request, Callback<const Result<HttpResponse>&> onAnswer) {
  const Result<Curl>& curl = TheCurl();
  if (!curl) {
    // The callback waits for Poll, so a caller is not answered from inside Send, whether or not
    // the library loads.
    unsent_.push_back(std::move(onAnswer));
    return;
  }
  if (!transfers_) transfers_ = std::make_unique<Transfers>(*curl);
  transfers_->Start(std::make_unique<Transfer>(Transfer{std::move(request), std::move(onAnswer)}));
}

void CurlHttp::Poll() {
  // The list is emptied first, so a callback that sends again adds to a new list, answered at the
  // next Poll.
  for (auto& onAnswer : std::exchange(unsent_, {})) onAnswer(Failure{TheCurl().Error()});
  if (!transfers_) return;
  for (const auto& transfer : transfers_->TakeFinished()) {
    // This tells only that the transfer completed: a status such as 404 still arrives as a
    // response, not as a Failure.
    if (transfer->outcome == CURLE_OK) {
      transfer->onAnswer(std::move(transfer->response));
    } else {
      const bool isTooLarge = transfer->outcome == CURLE_WRITE_ERROR;
      transfer->onAnswer(
          Failure{isTooLarge ? "the answer is too large" : transfers_->Library().easyStrerror(transfer->outcome)});
    }
  }
}

}  // namespace orbitra
