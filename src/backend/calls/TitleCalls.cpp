#include "backend/calls/TitleCalls.h"

#include "backend/calls/BackendAccess.h"
#include "backend/calls/PlayfabHandler.h"
#include "backend/sync/PlayerSync.h"
#include "core/states/CGameFSM.h"
#include "platform/base/Log.h"

namespace orbitra {

void CPF_GetTitleData::GetTitleData() {
  Send(GetTitleDataRequest{}, [](const GetTitleDataResult& result) {
    Log::Info("Congratulation, Title Data fetch Successfully");
    Log::Info("a_result : {}", result.Data.size());
  });
}

// Each request carries its own callback. One slot for all, `OnDataSuccess`, would hand the answer to an earlier request
// to whoever asked last, and that caller would take content that it never asked for.
void CPF_GetTitleData::GetTitleDataWithKey(std::vector<std::string> keys,
                                           Callback<const GetTitleDataResult&> onSuccess) {
  Send(GetTitleDataRequest{std::move(keys)}, [onSuccess](const GetTitleDataResult& result) {
    Log::Info("Congratulation, Title Data with key fetch Successfully");
    Log::Info("{}", ToJson(result));
    onSuccess(result);
  });
}

void CPF_GetTitleData::OnFailure(const BackendError& error) {
  CPlayFabBase::OnFailure(error);
  Log::Info("Got error getting titleData:{}", error.GenerateErrorReport());
}

void CPF_GetTitleNewsData::GetTitleNewsData() {
  Send(GetTitleNewsRequest{}, [](const GetTitleNewsResult& result) {
    Log::Info("Congratulation, Title News Data fetch Successfully {}", ToJson(result));
  });
}

void CPF_GetTitleNewsData::OnFailure(const BackendError& error) {
  CPlayFabBase::OnFailure(error);
  Log::Info("Got error getting titleData:{}", error.GenerateErrorReport());
}

void CPF_GetTime::GetTime() {
  Send(GetTimeRequest{}, [this](const GetTimeResult& result) {
    Log::Info("{}", result.Time);
    const std::optional<UnixTime> time = ParseIso8601(result.Time);
    if (!time) return OnFailure(BackendClient::Unreadable("not a time"));
    CGameFSM::Instance().OnGetTimeSuccess(*time);
  });
}

void CPF_GetCatlogItems::GetCatlogItem() {
  Log::Info("GetCatlogItem Called");
  const std::string& version = CGameFSM::Instance().m_ServerConfigData.generalSettings.CatalogVersion;
  Send(GetCatalogItemsRequest{version}, [](const GetCatalogItemsResult& result) {
    Log::Info("{}", result.Catalog.size());
    for (const CatalogItem& item : result.Catalog) {
      Log::Info("{} {} {}", item.CatalogVersion, item.ItemId, item.VirtualCurrencyPrices.size());
    }
  });
}

void CPF_GetUserInventory::GetUserInventory() { Backend().Send(GetUserInventoryRequest{}, {}, Failing()); }

void CPF_PurchaseItem::PurchaseItem(const PurchaseItemRequest& request) {
  Log::Info("a_catalogVer : {}", request.CatalogVersion);
  Log::Info("a_ItemId : {}", request.ItemId);
  Log::Info("a_virtualCurrency : {}", request.VirtualCurrency);
  Log::Info("a_price : {}", request.Price);
  Send(request, [this, request](const PurchaseItemResult& result) {
    // An answer that grants nothing has bought nothing: taken as a success, it would hand out the power-ups for free.
    if (result.Items.empty()) return OnFailure(BackendClient::Unreadable("the purchase granted nothing"));
    Log::Info("{} {} {}", result.Items.size(), ToJson(result), ToJson(request));
    CGameFSM::Instance().PurchaseItemSuccess(request);
  });
}

void CPF_PurchaseItem::OnFailure(const BackendError& error) {
  CPlayFabBase::OnFailure(error);
  // A refusal took nothing. Without an answer, or with one that cannot be read, the purchase may have been made.
  constexpr int kFirstRefusal = 400;
  constexpr int kFirstServerError = 500;
  if (error.code >= kFirstRefusal && error.code < kFirstServerError) CGameFSM::Instance().m_Sync->ForgetPurchase();
  CGameFSM::Instance().PurchaseItemFailure();
}

void CPF_AddUserVirtualCurrency::AddUserVirtualCurrency(const std::string& a_virtualCurrency, int a_price) {
  Send(AddUserVirtualCurrencyRequest{a_virtualCurrency, a_price}, &PlayfabHandler::AddUserVirtualCurrencySuccess);
}

}  // namespace orbitra
