#pragma once
// The object-storage opt-in of screen tests: every client's endpoint is the fake server, and the
// back-end hands out a credential the server accepts, valid far beyond any virtual time a test
// sets.
#include "tests/support/platform/FakeBackend.h"
#include "tests/support/platform/FakeObjectStorage.h"

// The back-end's answer that hands out that credential.
os::Value objectStorageGrant(const FakeObjectStorage& storage);
void grantObjectStorage(FakeBackend& backend, const FakeObjectStorage& storage);
