#pragma once
// The page-runtime service's readers: the same as the native service's.
#include "shell/upgrade/PLVersionUpgradeUtil.h"

class XOGPLWXVersionUpgradeUtil final : public PLVersionUpgradeUtil {};
