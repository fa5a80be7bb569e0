#pragma once
// The page-runtime service's transport: the same as the native service's.
#include "shell/upgrade/PLVersionUpgradeNetwork.h"

class XOGPLWXVersionUpgradeNetwork final : public PLVersionUpgradeNetwork {};
