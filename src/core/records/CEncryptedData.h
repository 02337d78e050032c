#pragma once

#include <string>

#include "platform/storage/Record.h"

namespace orbitra {

/// The form in which every protected text is stored and sent.
struct CEncryptedData {
  std::string data;

  ORBITRA_RECORD(data)
};

}  // namespace orbitra
