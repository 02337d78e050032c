/*
 * Talks to the backend directly on behalf of the scripts, to read or write the account of this
 * device. Login, reading and writing all pass through `Handle`, which picks the local backend or a
 * remote one by the configured address and returns only once there is an answer. `WriteAccount`
 * logs in first, since the later calls need its session ticket and the balance it reports.
 * Failures that leave a script nothing to go on are thrown as `ScriptFailure`.
 */
#include "drive/BackendLink.h"

#include <thread>

#include "app/DesktopServices.h"
#include "app/Settings.h"
#include "backend/calls/PlayfabHandler.h"
#include "core/data/CGameDataManager.h"
#include "core/data/GameConstants.h"
#include "core/data/NetworkConstant.h"
#include "drive/Driver.h"
#include "local_backend/LocalBackend.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/services/HttpTransport.h"

namespace orbitra::drive {
namespace {

struct LoginAnswer {
  std::optional<LoginResult> data;
  ORBITRA_RECORD(data)
};

/// The answer holds the account's data only when the backend brought along what the login asked for, which a backend
/// need not do.
LoginInfoPayload& PayloadOf(LoginResult& login) {
  if (!login.InfoResultPayload) throw ScriptFailure("the backend answered the login without the account's data");
  return *login.InfoResultPayload;
}

}  // namespace

BackendLink::BackendLink(const Settings& settings) : settings_(settings) {}

// Defined here, where `LocalBackend` and `HttpTransport` are complete types and can be destroyed.
BackendLink::~BackendLink() = default;

Result<std::string> BackendLink::Handle(const BackendRequest& request) {
  // Counts the link's own calls as well: `ReadAccount` adds one, and a `WriteAccount` that
  // succeeds adds three.
  ++callsHandled_;
  if (settings_.backend.url.empty()) {
    // Made on first use and then kept, so later calls meet the same backend object.
    if (!local_) local_ = MakeLocalBackend(Services::Get(), settings_);
    return local_->Handle(request);
  }

  if (!remote_) remote_ = std::make_unique<HttpTransport>(std::make_shared<CurlHttp>(), settings_.backend.url);
  CallbackOwner owner;
  std::optional<Result<std::string>> answer;
  remote_->Post(request, {&owner, [&](const Result<std::string>& text) { answer = text; }});
  // Makes the asynchronous post synchronous. The callback writes to a local variable, so this must
  // not return before the answer is there; the loop sets no time limit and relies on the transport
  // to call back.
  for (; !answer; remote_->Poll()) std::this_thread::sleep_for(std::chrono::microseconds(200));
  return *answer;
}

std::optional<LoginResult> BackendLink::Login(bool createAccount) {
  const LoginInfoRequest everything{
      .GetUserAccountInfo = true, .GetUserData = true, .GetUserVirtualCurrency = true, .GetPlayerStatistics = true};
  const LoginRequest request{.AndroidDeviceId = NetworkConstant::GetDeviceID(),
                             .CreateAccount = createAccount,
                             .InfoRequestParameters = everything};
  const Result<std::string> text = Handle({"LoginWithAndroidDeviceID", ToJson(request)});
  const auto answer = FromJson<LoginAnswer>(text ? *text : "");
  // An answer that cannot be read and one without `data` both come out as `nullopt`.
  return answer ? answer->data : std::nullopt;
}

std::optional<ServerAccount> BackendLink::ReadAccount() {
  // Passing false keeps a mere look from creating an account.
  const std::optional<LoginResult> login = Login(false);
  if (!login) return std::nullopt;
  ServerAccount account{*login};
  // Refers into the copy inside `account`, not into `login`, so it stays valid for as long as
  // `account` does.
  LoginInfoPayload& payload = PayloadOf(account.login);

  UserDataMap& values = payload.UserData;
  using enum CPlayerData::DataType;
  for (const CPlayerData::DataType type : {level, TutorialFlag, PurchaseData, RECount, RVData, DailyBonus}) {
    if (const Status read = account.player.setData(type, values); !read) throw ScriptFailure(read.Error());
  }
  // These are wanted exactly as they are, where the game would correct them.
  const auto number = [&](const char* key) { return std::atoi(values[key].Value.c_str()); };
  account.player.m_Kaboom = number(GameConstants::s_KaboomKey);
  account.player.m_SlowTime = number(GameConstants::s_SlowTimeKey);
  account.player.m_propID = number(GameConstants::s_SelectedPropKey);
  account.player.m_Coins = payload.UserVirtualCurrency["CO"];
  return account;
}

std::string BackendLink::WriteAccount(const CPlayerData& player) {
  std::optional<LoginResult> login = Login(true);
  if (!login) throw ScriptFailure("the backend refused the login");
  // The server is sent a change and not a total. If it has 100 coins and 250 are wanted, 150 goes
  // out under the add key; if 40 are wanted, 60 goes out under the subtract key. The amount has no
  // sign, so the choice of key alone carries the direction.
  const int difference = player.m_Coins - PayloadOf(*login).UserVirtualCurrency["CO"];
  const std::string digits = CGameDataManager::GetEncryptedCurrencyData(
      "CO", std::abs(difference), difference >= 0 ? GameConstants::s_AddVCKey : GameConstants::s_SubVCKey);

  const auto send = [&](const char* operation, std::string body) {
    if (const auto answer = Handle({operation, std::move(body), login->SessionTicket}); !answer) {
      throw ScriptFailure(answer.Error());
    }
  };
  send(UpdateUserDataRequest::kOperation, ToJson(UpdateUserDataRequest{PlayfabHandler::UserDataOf(player)}));
  // The JSON is pieced together by hand and `digits` goes in unescaped, so it must hold no quote
  // or backslash.
  send("ExecuteCloudScript",
       R"({"FunctionName":"updateNewPlayerCurrency","FunctionParameter":{"OD":")" + digits + "\"}}");
  return login->PlayFabId;
}

}  // namespace orbitra::drive
