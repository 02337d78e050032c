#include "platform/services/Services.h"

#include <cassert>

namespace orbitra {
namespace {

Services* current = nullptr;

}  // namespace

Services& Services::Get() {
  assert(current != nullptr);
  return *current;
}

void Services::Poll() {}

ServicesScope::ServicesScope(Services& services) { current = &services; }

ServicesScope::~ServicesScope() { current = nullptr; }

}  // namespace orbitra
