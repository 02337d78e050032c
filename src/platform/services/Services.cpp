/*
 * Keeps one plain pointer to the running app's services, which a `ServicesScope` sets and clears,
 * and passes each poll on to the slots that are filled.
 */
#include "platform/services/Services.h"

#include <cassert>

#include "platform/services/BackendTransport.h"
#include "platform/services/DynamicLinks.h"
#include "platform/services/Http.h"
#include "platform/services/Notifications.h"
#include "platform/services/Shell.h"

namespace orbitra {
namespace {

Services* current = nullptr;

}  // namespace

Services& Services::Get() {
  assert(current != nullptr);
  return *current;
}

void Services::Poll() {
  if (http) http->Poll();
  if (backendTransport) backendTransport->Poll();
  if (links) links->Poll();
  if (shell) shell->Poll();
  if (notifications) notifications->Poll();
}

void Services::PollInBackground() {
  if (notifications) notifications->Poll();
}

ServicesScope::ServicesScope(Services& services) { current = &services; }

// Clears the pointer rather than restoring an earlier one, so scopes must not overlap: after an
// inner one ends, `Get` has nothing to answer.
ServicesScope::~ServicesScope() { current = nullptr; }

}  // namespace orbitra
