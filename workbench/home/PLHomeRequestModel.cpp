/*
 * Prepares a request to kPath that carries its parameters in the body.
 */
#include "workbench/home/PLHomeRequestModel.h"

PLHomeRequestModel::PLHomeRequestModel(std::shared_ptr<PLRequestRootModel> body)
    : PLRequest(std::move(body)) {
  setUrl(std::string(kPath));
  setIsNeedBodyToSendParas(true);
}
