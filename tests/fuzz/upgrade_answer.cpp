// Answers of the upgrade server: the envelope and the version record read from its "data".
#include <string>

#include "FuzzCheck.h"
#include "shell/upgrade/PLVersionUpgradeModel.h"
#include "shell/upgrade/PLVersionUpgradeNetwork.h"
#include "shell/upgrade/XOGPLWXVersionUpgradeModel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string body = fuzz::bytes(data, size);
  const auto [answer, error] = PLVersionUpgradeNetwork::readAnswer(body);
  FUZZ_CHECK(answer.is_null() || !error, "either the data or an error");
  if (error) FUZZ_CHECK(error->code == 0, "a server's refusal carries code 0");

  // Whatever "data" holds, both records read it without failing and keep their rules.
  const auto native = PLVersionUpgradeModel::initWithDic(answer);
  const auto pages = XOGPLWXVersionUpgradeModel::initWithDic(answer);
  FUZZ_CHECK(!pages->updated || native->updated, "an offer to pages is an offer natively");
  if (native->pkgType == 0) FUZZ_CHECK(!native->patchVersion, "a full application has no patch");
  if (native->patchVersion)
    FUZZ_CHECK(native->version.find(*native->patchVersion) != std::string::npos,
               "the patch version is part of the version");
  // The start-up maps the record by property name: its texts and flags come back unchanged.
  const auto again = PLVersionUpgradeModel::fromDictionary(native->toDictionary());
  FUZZ_CHECK(again->updated == native->updated && again->appUrl == native->appUrl &&
                 again->pkgMD5 == native->pkgMD5 && again->updateHints == native->updateHints &&
                 again->version == native->version && again->patchVersion == native->patchVersion &&
                 again->isEffectiveImmediately == native->isEffectiveImmediately,
             "mapping keeps the texts and flags");
  return 0;
}
