/*
 * Builds the one loader on first use and returns it thereafter.
 */
#include "online_check/PLImageLoader.h"

PLImageLoader& PLImageLoader::shared() {
  static PLImageLoader loader;
  return loader;
}
