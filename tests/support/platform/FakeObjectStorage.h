#pragma once
// The fake server lives with the host's tooling, which also runs it as the demo back-end.
#include "tools/servers/FakeObjectStorage.h"
