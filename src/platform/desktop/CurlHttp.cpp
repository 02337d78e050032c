#include "platform/desktop/CurlHttp.h"

#include <curl/curl.h>

#include <map>
#include <thread>

#include "platform/base/Mailbox.h"

namespace orbitra {
namespace {

constexpr long kMaxRedirections = 3;
constexpr int kIdleWaitMilliseconds = 60'000;

struct Transfer {
  HttpRequest request;
  Callback<const Result<HttpResponse>&> onAnswer;
  HttpResponse response;
  CURLcode outcome = CURLE_OK;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
};

std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
  Transfer& transfer = *static_cast<Transfer*>(target);
  if (transfer.response.body.size() + count > transfer.request.maxAnswerSize) return 0;
  transfer.response.body.append(bytes, count);
  return count;
}

CURL* OpenHandle(Transfer& transfer) {
  const HttpRequest& request = transfer.request;
  for (const std::string& line : request.headers) {
    transfer.headers.reset(curl_slist_append(transfer.headers.release(), line.c_str()));
  }
  CURL* handle = curl_easy_init();
  curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, transfer.headers.get());
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
  // What is sent in the clear is meant for this machine, not for a proxy.
  if (request.body && request.url.starts_with("http://")) curl_easy_setopt(handle, CURLOPT_PROXY, "");
  if (request.body) {
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body->data());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
    // On a kept connection that has died libcurl would send the request again, and it may already have been applied.
    curl_easy_setopt(handle, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
  } else {
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirections);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  }
  return handle;
}

}  // namespace

class CurlHttp::Transfers {
 public:
  Transfers() : thread_([this](std::stop_token stop) { Run(stop); }) {}
  ~Transfers() {
    thread_.request_stop();
    curl_multi_wakeup(multi_.get());
  }

  void Start(std::unique_ptr<Transfer> transfer) {
    waiting_.Put(std::move(transfer));
    curl_multi_wakeup(multi_.get());
  }

  std::vector<std::unique_ptr<Transfer>> TakeFinished() { return finished_.TakeAll(); }

 private:
  void Run(std::stop_token stop) {
    while (!stop.stop_requested()) {
      for (auto& transfer : waiting_.TakeAll()) {
        CURL* handle = OpenHandle(*transfer);
        curl_multi_add_handle(multi_.get(), handle);
        running_[handle] = std::move(transfer);
      }
      int count = 0;
      curl_multi_perform(multi_.get(), &count);
      while (const CURLMsg* done = curl_multi_info_read(multi_.get(), &count)) {
        Finish(done->easy_handle, done->data.result);
      }
      curl_multi_poll(multi_.get(), nullptr, 0, kIdleWaitMilliseconds, nullptr);
    }
    while (!running_.empty()) Finish(running_.begin()->first, CURLE_ABORTED_BY_CALLBACK);
  }

  void Finish(CURL* handle, CURLcode outcome) {
    std::unique_ptr<Transfer> transfer = std::move(running_.extract(handle).mapped());
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(multi_.get(), handle);
    curl_easy_cleanup(handle);
    transfer->response.status = static_cast<int>(status);
    transfer->outcome = outcome;
    finished_.Put(std::move(transfer));
  }

  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
  Mailbox<std::unique_ptr<Transfer>> waiting_;
  Mailbox<std::unique_ptr<Transfer>> finished_;
  std::map<CURL*, std::unique_ptr<Transfer>> running_;
  std::jthread thread_;
};

CurlHttp::CurlHttp() = default;
CurlHttp::~CurlHttp() = default;

void CurlHttp::Send(HttpRequest request, Callback<const Result<HttpResponse>&> onAnswer) {
  if (!transfers_) {
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    transfers_ = std::make_unique<Transfers>();
  }
  transfers_->Start(std::make_unique<Transfer>(Transfer{std::move(request), std::move(onAnswer)}));
}

void CurlHttp::Poll() {
  if (!transfers_) return;
  for (const auto& transfer : transfers_->TakeFinished()) {
    if (transfer->outcome == CURLE_OK) {
      transfer->onAnswer(std::move(transfer->response));
    } else {
      const bool isTooLarge = transfer->outcome == CURLE_WRITE_ERROR;
      transfer->onAnswer(Failure{isTooLarge ? "the answer is too large" : curl_easy_strerror(transfer->outcome)});
    }
  }
}

}  // namespace orbitra
