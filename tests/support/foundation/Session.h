#pragma once
// The fixture opt-ins that need the request layer and the session (see TestFixture).
#include <string>

#include "tests/support/platform/FakeBackend.h"

// Points the shared HTTP client at the fake back-end (again after a simulated restart).
void connectBackend(const FakeBackend& backend);
// Signs a user in as a login leaves the session: the user info with the account id stored.
void signInUser(const std::string& accountId = "A1");
