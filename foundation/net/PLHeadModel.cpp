#include "foundation/net/PLHeadModel.h"

#include "foundation/net/PLRequestIdentity.h"
#include "foundation/text/PLString.h"

PLHeadModel::PLHeadModel()
    : login_phone(PLRequestIdentity::currentLoginPhone()),
      version(PLString::versionString()),
      token(PLRequestIdentity::currentToken()) {}
