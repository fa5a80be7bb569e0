#include "storage/sync/PLUploadTask.h"

#include <cstdlib>
#include <tuple>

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
#include "storage/merge/PLHouseHandle.h"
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

void PLUploadTask::startTask(const std::shared_ptr<PLBaseInfoModel>& model,
                             PLUploadTaskResult result) {
  kind_ = Kind::House;
  result_ = std::move(result);
  batchBuildingId_ = model && model->batchBuildingId ? *model->batchBuildingId : "";
  dataControl_ = PLBuildingDataUploadControl::modelControl();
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
  control_ = PLOSSPathsUpLoadControl::modelControl();
  if (paths_.empty()) {
    uploadDataToServer();
  } else {
    uploadDataToOOS();
  }
}

void PLUploadTask::startUITask(const std::shared_ptr<PLUIBaseInfoModel>& model,
                               PLUploadTaskResult result) {
  kind_ = Kind::CheckAcceptance;
  result_ = std::move(result);
  UIdataControl_ = PLUIDataUploadControl::modelControl();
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
  control_ = PLOSSPathsUpLoadControl::modelControl();
  if (paths_.empty()) {
    uploadDataToUIServer();
  } else {
    uploadDataToUIOOS();
  }
}

void PLUploadTask::startRXTask(const std::shared_ptr<PLRXBaseInfoModel>& model,
                               PLUploadTaskResult result) {
  kind_ = Kind::SecondLine;
  result_ = std::move(result);
  RXdataControl_ = PLRXDataUploadControl::modelControl();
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
  std::shared_ptr<PLBatchSyncHandle> handle;
  std::shared_ptr<PLRequestRootModel> body;
  switch (kind_) {
    case Kind::House:
      handle = std::make_shared<PLHouseHandle>();
      body = bodyModel_;
      break;
    case Kind::CheckAcceptance:
      handle = PLBatchSyncHandle::create(PLBatchSyncHandle::kCheckAcceptance);
      body = UIbodyModel_;
      break;
    case Kind::SecondLine:
      handle = PLBatchSyncHandle::create(PLBatchSyncHandle::kSecondLine);
      body = RXbodyModel_;
      break;
  }
  if (!handle) {  // the kind's request service is not part of this program
    report(true, PLSyncOutcome::kUploadFailed, PLUploadStep::Rows);
    return;
  }
  auto self = this->self<PLUploadTask>();
  // The verdicts are written through the controls of this run, also after clear(): a row the
  // server confirmed must not be sent again.
  auto controls = std::make_tuple(dataControl_, UIdataControl_, RXdataControl_);
  auto noResult = [self](const os::Value&) {
    self->report(true, PLSyncOutcome::kUploadNoResult, PLUploadStep::Rows);
  };
  handle->setOtherResult(noResult);
  handle->fetchManageDataInsertByModel(
      std::move(body),
      [self, controls, noResult](const os::Value& reply) {
        if (!reply.is_object()) {
          noResult(reply);
          return;
        }
        self->answer(reply, std::get<0>(controls), std::get<1>(controls), std::get<2>(controls));
      },
      [self](const std::optional<std::string>& message) {
        showFailure(message);
        self->report(true, PLSyncOutcome::kUploadFailed, PLUploadStep::Rows);
      });
}

void PLUploadTask::answer(const os::Value& reply,
                          const std::shared_ptr<PLBuildingDataUploadControl>& house,
                          const std::shared_ptr<PLUIDataUploadControl>& checkAcceptance,
                          const std::shared_ptr<PLRXDataUploadControl>& secondLine) {
  bool partial = false;
  os::Value refusal = os::Value::object();
  switch (kind_) {
    case Kind::House:
      partial = house && house->saveAllUploadObjectsWithDictionary(reply);
      break;
    case Kind::CheckAcceptance:
      partial = checkAcceptance && checkAcceptance->saveAllUploadObjectsWithDictionary(reply);
      refusal = PLUIDataUploadControl::uploadResult(reply);
      break;
    case Kind::SecondLine:
      partial = secondLine && secondLine->saveAllUploadObjectsWithDictionary(reply);
      refusal = PLRXDataUploadControl::uploadResult(reply);
      break;
  }
  report(false, 75, PLUploadStep::Rows);
  if (partial) {
    report(true, PLSyncOutcome::kUploadPartial, PLUploadStep::Rows);
    return;
  }
  if (kind_ == Kind::House) {
    if (isAll_) {
      report(true, PLSyncOutcome::kSuccess, PLUploadStep::Rows);
      return;
    }
    // Numbered only once the batch was taken, so a failed run does not skip a number.
    PLHouseProblemBatch::setNumber(batchBuildingId_, batchNumber_);
    report(true, PLSyncOutcome::kUploadNextBatch, PLUploadStep::Rows);
    return;
  }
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
  if (finished && finished_.exchange(true)) return;
  if (result_) result_(finished, progress, step);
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
