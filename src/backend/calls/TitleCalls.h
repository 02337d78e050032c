#pragma once

#include <string>
#include <vector>

#include "backend/calls/CPlayFabBase.h"

/// The call objects for what the backend offers every player: content, the time and the shop.
namespace orbitra {

class CPF_GetTitleData final : public CallObject<CPlayFabBase::CallType::GetTitleData> {
 public:
  void GetTitleData();
  /// The callback gets the answer to this very request, and nothing if it fails.
  void GetTitleDataWithKey(std::vector<std::string> keys, Callback<const GetTitleDataResult&> onSuccess);
  void OnFailure(const BackendError& error) override;
};

class CPF_GetTitleNewsData final : public CallObject<CPlayFabBase::CallType::GetTitleNewsData> {
 public:
  void GetTitleNewsData();
  void OnFailure(const BackendError& error) override;
};

class CPF_GetTime final : public CallObject<CPlayFabBase::CallType::GetTime> {
 public:
  void GetTime();
};

class CPF_GetCatlogItems final : public CallObject<CPlayFabBase::CallType::GetCatalogItems> {
 public:
  void GetCatlogItem();
};

class CPF_GetUserInventory final : public CallObject<CPlayFabBase::CallType::GetUserInventory> {
 public:
  void GetUserInventory();
};

class CPF_PurchaseItem final : public CallObject<CPlayFabBase::CallType::PurchaseItem> {
 public:
  void PurchaseItem(const PurchaseItemRequest& request);
  void OnFailure(const BackendError& error) override;
};

class CPF_AddUserVirtualCurrency final : public CallObject<CPlayFabBase::CallType::AddUserVirtualCurrency> {
 public:
  void AddUserVirtualCurrency(const std::string& a_virtualCurrency, int a_price);
};

}  // namespace orbitra
