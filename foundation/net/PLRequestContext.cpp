/*
 * Hands out the one context held in the process-wide singleton.
 */
#include "foundation/net/PLRequestContext.h"

#include "platform/os/Process.h"

PLRequestContext& PLRequestContext::shared() { return os::Singleton<PLRequestContext>::get(); }
