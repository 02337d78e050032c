#pragma once

#include <string>

#include "platform/storage/Record.h"

namespace orbitra {

/// The form in which every protected text is stored and sent.
struct CEncryptedData {
  std::string data;

  ORBITRA_RECORD(data)
};

/// The stored copies of the content categories, each of this one form.
using AllLevelDataEncrypted = CEncryptedData;
using CGameDataEncrypted = CEncryptedData;
using CVersionDataEncrypted = CEncryptedData;
using CMenuMapDataEncrypted = CEncryptedData;
using CGameEnvirnmentsEncrypted = CEncryptedData;

}  // namespace orbitra
