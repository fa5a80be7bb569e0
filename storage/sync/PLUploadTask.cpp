#include "storage/sync/PLUploadTask.h"

#include <cstdlib>

#include "foundation/hooks/PLUIServices.h"
#include "foundation/storage_client/PLTokenRequest.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/Format.h"
#include "platform/os/UserDefaults.h"
#include "storage/db/cka/PLUIBaseInfoModel.h"
#include "storage/db/house/PLBaseInfoModel.h"
#include "storage/db/rx/PLRXBaseInfoModel.h"
#include "storage/merge/PLBatchSyncHandle.h"
#include "storage/merge/PLBuildingDataUploadControl.h"
#include "storage/merge/PLHouseRequestModel.h"
#include "storage/merge/PLRXDataUploadControl.h"
#include "storage/merge/PLUIDataUploadControl.h"
#include "storage/transfer/PLOSSPathsUpLoadControl.h"
#include "storage/transfer/PLOSSPrefixsManger.h"

namespace {

constexpr const char* kFilesFailedMessage = "图片上传失败";
constexpr const char* kBatchAnnouncement = "需要上传的验房问题数量为%ld, 共分为%ld批上传";

template <typename R>
std::optional<std::vector<std::shared_ptr<R>>> listOf(const std::vector<std::shared_ptr<R>>& rows) {
  return rows;
}

void showFailure(const std::optional<std::string>& text) {
  if (text && !text->empty()) PLUIServices::showToast(*text);
}

}  // namespace

// ---- starts ----

void PLUploadTask::begin(const PLSyncKind& kind, PLUploadTaskResult result,
                         SaveVerdicts saveVerdicts) {
  kind_ = &kind;
  result_ = std::move(result);
  saveVerdicts_ = std::move(saveVerdicts);
  finished_.arm([result = result_](std::uint64_t progress, PLUploadStep step) {
    if (result) result(true, progress, step);
  });
}

void PLUploadTask::startTask(const std::shared_ptr<PLBaseInfoModel>& model,
                             PLUploadTaskResult result) {
  batchBuildingId_ = model && model->batchBuildingId ? *model->batchBuildingId : "";
  dataControl_ = PLBuildingDataUploadControl::modelControl();
  begin(PLSyncKind::house(), std::move(result), [control = dataControl_](const os::Value& reply) {
    return control->saveAllUploadObjectsWithDictionary(reply);
  });
  dataControl_->setCheckModel(model);
  dataControl_->queryChangeInfo();
  // Every run sends the photos of all changed problem orders, also those of later batches.
  paths_ = PLOSSPrefixsManger::uploadPrefixs(model, dataControl_->hi_order(),
                                             dataControl_->hi_reception_record(),
                                             dataControl_->hi_delivery_record());
  bodyModel_ = std::make_shared<PLHouseRequestModel>();
  bodyModel_->hi_inspection_room_list = dataControl_->hi_inspection_room();

  const auto orders = dataControl_->hi_order();
  const auto n = static_cast<std::int64_t>(orders.size());
  isAll_ = orders.size() <= kProblemBatchSize;
  if (!isAll_) {
    const auto stored = PLHouseProblemBatch::number(batchBuildingId_);
    if (!stored) {
      const auto size = static_cast<std::int64_t>(kProblemBatchSize);
      batchNum_ = n / size + (n % size ? 1 : 0);
      PLUIServices::showToast(os::format(kBatchAnnouncement, n, batchNum_));
      batchNumber_ = "1";
    } else {
      batchNumber_ = os::format("%ld", std::strtoll(stored->c_str(), nullptr, 10) + 1);
    }
    dataControl_->setHi_order({orders.begin(), orders.begin() + kProblemBatchSize});
  }
  bodyModel_->hi_order_list = dataControl_->hi_order();
  bodyModel_->hi_reception_record_list = dataControl_->hi_reception_record();
  bodyModel_->hi_delivery_record_list = dataControl_->hi_delivery_record();
  bodyModel_->hi_unaccepted_record_list = dataControl_->hi_unaccepted_record();
  bodyModel_->hi_order_img_list = dataControl_->hi_order_img();
  body_ = bodyModel_;
  control_ = PLOSSPathsUpLoadControl::modelControl();
  if (paths_.empty()) {
    uploadDataToServer();
  } else {
    uploadDataToOOS();
  }
}

void PLUploadTask::startUITask(const std::shared_ptr<PLUIBaseInfoModel>& model,
                               PLUploadTaskResult result) {
  UIdataControl_ = PLUIDataUploadControl::modelControl();
  begin(PLSyncKind::checkAcceptance(), std::move(result),
        [control = UIdataControl_](const os::Value& reply) {
          return control->saveAllUploadObjectsWithDictionary(reply);
        });
  UIdataControl_->setCheckModel(model);
  UIdataControl_->queryChangeInfo();
  isAll_ = true;
  paths_ = PLOSSPrefixsManger::uploadUIPrefixs(model, UIdataControl_->cka_order_imgs(),
                                               UIdataControl_->cka_order_checklog_img());
  UIbodyModel_ = std::make_shared<PLUIRequestModel>();
  UIbodyModel_->cka_order = UIdataControl_->cka_order();
  UIbodyModel_->cka_batch_info = UIdataControl_->cka_batch_info();
  UIbodyModel_->cka_order_imgs = listOf(UIdataControl_->cka_order_imgs());
  UIbodyModel_->cka_order_checklog = UIdataControl_->cka_order_checklog();
  UIbodyModel_->cka_order_checklog_img = listOf(UIdataControl_->cka_order_checklog_img());
  body_ = UIbodyModel_;
  control_ = PLOSSPathsUpLoadControl::modelControl();
  if (paths_.empty()) {
    uploadDataToUIServer();
  } else {
    uploadDataToUIOOS();
  }
}

void PLUploadTask::startRXTask(const std::shared_ptr<PLRXBaseInfoModel>& model,
                               PLUploadTaskResult result) {
  RXdataControl_ = PLRXDataUploadControl::modelControl();
  begin(PLSyncKind::secondLine(), std::move(result),
        [control = RXdataControl_](const os::Value& reply) {
          return control->saveAllUploadObjectsWithDictionary(reply);
        });
  RXdataControl_->setCheckModel(model);
  RXdataControl_->queryChangeInfo();
  isAll_ = true;
  paths_ =
      PLOSSPrefixsManger::uploadRXPrefixs(model, RXdataControl_->rx_cka_batch_check_img_list());
  RXbodyModel_ = std::make_shared<PLRXRequestModel>();
  if (model) {
    RXbodyModel_->batch_id = os::format("%ld", model->batchId);
    RXbodyModel_->building_id = os::format("%ld", model->building);
    RXbodyModel_->project_id = os::format("%ld", model->projectId);
  }
  RXbodyModel_->rx_cka_batch_check_order_list = RXdataControl_->rx_cka_batch_check_order_list();
  RXbodyModel_->rx_cka_batch_check_record_list = RXdataControl_->rx_cka_batch_check_record_list();
  RXbodyModel_->rx_cka_batch_check_img_list = listOf(RXdataControl_->rx_cka_batch_check_img_list());
  body_ = RXbodyModel_;
  control_ = PLOSSPathsUpLoadControl::modelControl();
  if (paths_.empty()) {
    uploadDataToRXServer();
  } else {
    uploadDataToRXOOS();
  }
}

// ---- the file step ----

void PLUploadTask::uploadDataToOOS() { fileStep(); }
void PLUploadTask::uploadDataToUIOOS() { fileStep(); }
void PLUploadTask::uploadDataToRXOOS() { fileStep(); }

void PLUploadTask::fileStep() {
  auto self = this->self<PLUploadTask>();
  auto request = std::make_shared<PLTokenRequest>();
  request->tokenRequest(
      [self](std::shared_ptr<PLOSSManager> manager) {
        auto control = self->control_;
        if (!control) {  // cleared while the credential was on its way
          self->report(true, PLSyncOutcome::kUploadFailed, PLUploadStep::Files);
          return;
        }
        control->setOssManager(std::move(manager));
        // The control holds its calling thread until every file has been handled.
        os::DispatchQueue::global()->async([self, control] {
          std::weak_ptr<PLOSSPathsUpLoadControl> weakControl = control;
          control->upLoadPaths(self->paths_, [self, weakControl](bool finished,
                                                                 std::uint64_t p, std::int64_t) {
            const std::uint64_t q = p * 50 / 100;
            if (!finished) {
              self->report(false, q, PLUploadStep::Files);
              return;
            }
            // The control's block holds the task: drop it now that the files are done.
            if (auto c = weakControl.lock()) c->setResult(nullptr);
            if (p == 100) {
              self->rowStep();
              return;
            }
            PLUIServices::showToast(kFilesFailedMessage);
            self->report(true, q, PLUploadStep::Files);
          });
        });
      },
      [self](const std::optional<std::string>& message) {
        showFailure(message);
        self->report(true, PLSyncOutcome::kUploadFailed, PLUploadStep::Files);
      });
}

// ---- the row step ----

void PLUploadTask::uploadDataToServer() { rowStep(); }
void PLUploadTask::uploadDataToUIServer() { rowStep(); }
void PLUploadTask::uploadDataToRXServer() { rowStep(); }

void PLUploadTask::rowStep() {
  report(false, PLSyncOutcome::kUploadNoResult, PLUploadStep::Rows);
  const auto handle = kind_->makeHandle();
  if (!handle) {  // the kind's request service is not part of this program
    report(true, PLSyncOutcome::kUploadFailed, PLUploadStep::Rows);
    return;
  }
  auto self = this->self<PLUploadTask>();
  // The verdicts are written through the control of this run, also after clear(): a row the
  // server confirmed must not be sent again.
  auto noResult = [self](const os::Value&) {
    self->report(true, PLSyncOutcome::kUploadNoResult, PLUploadStep::Rows);
  };
  handle->setOtherResult(noResult);
  handle->fetchManageDataInsertByModel(
      body_,
      [self, saveVerdicts = saveVerdicts_, noResult](const os::Value& reply) {
        if (!reply.is_object()) {
          noResult(reply);
          return;
        }
        self->answer(reply, saveVerdicts);
      },
      [self](const std::optional<std::string>& message) {
        showFailure(message);
        self->report(true, PLSyncOutcome::kUploadFailed, PLUploadStep::Rows);
      });
}

void PLUploadTask::answer(const os::Value& reply, const SaveVerdicts& saveVerdicts) {
  const bool partial = saveVerdicts && saveVerdicts(reply);
  report(false, 75, PLUploadStep::Rows);
  if (partial) {
    report(true, PLSyncOutcome::kUploadPartial, PLUploadStep::Rows);
    return;
  }
  if (kind_->uploadsProblemBatches && !isAll_) {
    // Numbered only once the batch was taken, so a failed run does not skip a number.
    PLHouseProblemBatch::setNumber(batchBuildingId_, batchNumber_);
    report(true, PLSyncOutcome::kUploadNextBatch, PLUploadStep::Rows);
    return;
  }
  const os::Value refusal = kind_->refusalOf ? kind_->refusalOf(reply) : os::Value();
  if (refusal.is_object() && !refusal.empty()) {
    PLUIServices::dismissLoading();
    const auto text = os::stringValue(os::member(refusal, "result_msg"));
    if (text) PLUIServices::showToast(*text);
    report(true, PLSyncOutcome::kUploadRefused, PLUploadStep::Rows);
    return;
  }
  report(true, PLSyncOutcome::kSuccess, PLUploadStep::Rows);
}

void PLUploadTask::report(bool finished, std::uint64_t progress, PLUploadStep step) {
  if (finished) {
    finished_(progress, step);
  } else if (result_) {
    result_(false, progress, step);
  }
}

void PLUploadTask::clear() {
  if (control_) control_->setOssManager(nullptr);
  dataControl_.reset();
  control_.reset();
}

os::UserDefaults& PLUploadTask::userDefaults() {
  if (!userDefaults_) userDefaults_ = &os::UserDefaults::standard();
  return *userDefaults_;
}
