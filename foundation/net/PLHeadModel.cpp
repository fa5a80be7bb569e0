#include "foundation/net/PLHeadModel.h"

#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"

PLHeadModel::PLHeadModel() : version(PLString::versionString()) {
  auto& session = PLSingleton::shareInstance();
  session.userInfo([this](const os::Value& info) {
    login_phone = os::stringValue(os::member(info, "account_number__c"));
  });
  token = session.userToken();
}
