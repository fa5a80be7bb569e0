#pragma once
// The new-mission screen: where a new customer work order is, who asked for it, its problem, the
// property engineer who follows it up, the builder companies responsible for it and repairing it,
// two times, a subject, remarks and photos. Every choice writes into the create body; the save
// buttons open only once the required fields are there. Opened from the mission lists, the quick
// action and a mission's detail (which hands over its room and record first). Made from the
// storyboard "MissonNewOne" with the identifier "PLMissionAddNewOneViewController". Main thread
// only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/storage_client/PLMissionOSSHandle.h"
#include "missions/detail/records/PLMissionDetailInfoModel.h"
#include "missions/detail/records/PLRoomDetailMapModel.h"
#include "missions/list/choosers/PLMissionChoosePropertyController.h"
#include "missions/list/choosers/PLMissionProblemDescribeController.h"
#include "missions/list/edit/PLMissionAddNewOneScrollView.h"
#include "missions/list/records/PLMissionEditHandle.h"
#include "missions/list/records/PLMissionEditRequestModel.h"
#include "missions/list/records/PLMissionPropertyInfoModel.h"
#include "missions/process/PLSelectionWithNetViewController.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/ImageView.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/photos/PLhandleImageView.h"
#include "ui/widgets/PLShadowButton.h"

class PLMissionAddNewOneViewController : public PLRootBackViewController,
                                         public PLMissionChoosePropertyResultDelegate,
                                         public PLMissionProblemDescribeResultDelegate,
                                         public PLhandleImageViewDelegate {
 public:
  using Contact = std::shared_ptr<PLMissionEditRequestModel>;
  static constexpr const char* kChooseContacterSegue = "PLChooseContacter";
  enum SaveTag : long { kSaveAndAdd = 10, kSave = 11 };

  PLMissionAddNewOneViewController();
  ~PLMissionAddNewOneViewController() override;

  // Set by a mission's detail before the screen loads: its room and its record.
  std::shared_ptr<PLRoomDetailMapModel> modle;
  std::shared_ptr<PLMissionDetailInfoModel> detailModel;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void prepareForSegue(ui::StoryboardSegue& segue, os::Object* sender) override;

  // The create body, made on first use with the user's company and roles, self-check and a room.
  const std::shared_ptr<PLMissionEditRequestModel>& requestModel();
  const Contact& showContactModel();
  const std::vector<Contact>& contactList() const { return contactList_; }
  const std::vector<std::shared_ptr<PLMissionPropertyInfoModel>>& pelorEngineerArray() const {
    return pelorEngineerArray_;
  }
  using Engineers = std::vector<std::shared_ptr<PLMissionPropertyInfoModel>>;
  // The builder's engineers and its workers ("AP07") from the last builder lookup.
  const Engineers& builderEngineerArray() const { return builderEngineerArray_; }
  const Engineers& workerArray() const { return workerArray_; }
  const PLMissionProblemDescribeResult& problemDescribeDic() const { return problemDescribeDic_; }
  bool isCommercial() const { return isCommercial_; }
  const std::shared_ptr<PLMissionEditHandle>& handle();

  // The form's reports.
  void pleaseToChooseLabelsClicked(long index);
  void haveSelectRepairTypeAndCheckTypeWithString(const std::string& text);
  void haveEndEditSubjectTitle();
  // The choosers' results.
  void propertyHasCompletedSelectionResultsDictionary(
      const PLMissionChoosePropertyResult& result) override;
  void problemHasCompletedSelectionResultsDictionary(
      const PLMissionProblemDescribeResult& result) override;
  void haveAddContacter(const os::Value& contact);
  void interceptCameraMethod() override;

  void checkSubmitButtonState();
  void handelTextsColor();
  void cleanLastSelect();
  // The save buttons (by tag): uploads the photos if any, then creates the mission.
  void btnClick(ui::Button& sender);
  void uploadProblemImagesToOSSAndNewOne(bool addAnother);
  void fetchAddOrderRequestAndNewOne(bool addAnother);
  // Clears the form for another order at the same property.
  void dealSubmitAndCreateOne();

  // The lookups that fill contacts, engineers and builders.
  void fetchApplicantByRoomId(const std::optional<std::string>& roomId);
  void getPelorEngineer();
  void getBuilderEngineersByRoomIdAndBuilderId(const std::optional<std::string>& builderId,
                                               bool isResponsibility);
  void getBuilderEngineersByProjectIDAndIsResponsibility(bool isResponsibility);

  PLMissionAddNewOneScrollView& scrollView() const { return *scrollView_; }
  ui::ImageView& contacterNextIcon() const { return *contacterNextIcon_; }
  ui::ImageView& propertyIcon() const { return *propertyIcon_; }
  double propertyIconConst() const { return propertyIconConst_; }
  PLShadowButton& saveAndAddBtn() const { return *saveAndAddBtn_; }
  PLShadowButton& saveBtn() const { return *saveBtn_; }

 private:
  class FormDelegate;

  void prefillFromDetail();
  void chooseParty(long index);
  void partyChosen(long index, const PLSelectionWithNetViewController::Records& chosen);
  void showTimePicker(long index);
  void contactChosen(const Contact& row);
  void setContactLabel(const std::optional<std::string>& name,
                       const std::optional<std::string>& phone);
  std::string placeholder() const;
  void showPublicRequester();
  // The problem, the parties and the reply deadline go back to the placeholder.
  void clearProblem();
  void builderReplied(const os::Value& result, bool isResponsibility);
  void showFailure(const std::optional<std::string>& message);
  using Reply = std::function<void(PLMissionAddNewOneViewController& self, const os::Value&)>;
  void lookup(std::int64_t kind, std::shared_ptr<PLMissionEditRequestModel> body,
              std::uint64_t PLMissionAddNewOneViewController::*latest, Reply use);
  void contactsArrived(const std::optional<std::string>& roomId, const os::Value& result);
  std::vector<ui::Label*> valueLabels() const;

  std::shared_ptr<PLMissionEditRequestModel> requestModel_;
  Contact showContactModel_;
  // Whether the contact on display is a row of contactList (not one typed by hand).
  bool contactFromList_ = false;
  std::vector<Contact> contactList_;
  Engineers pelorEngineerArray_;
  Engineers builderEngineerArray_;
  Engineers workerArray_;
  // One count per lookup kind: a reply is used only while no newer lookup of its kind was sent.
  std::uint64_t contactsLookup_ = 0;
  std::uint64_t engineersLookup_ = 0;
  std::uint64_t buildersLookup_ = 0;
  std::shared_ptr<PLMissionOSSHandle> ossHandle_;
  PLMissionProblemDescribeResult problemDescribeDic_;
  PLMissionChoosePropertyResult propertyDic_;
  PLMissionChoosePropertyResult projectDic_;
  std::string areaString_;
  bool isCommercial_ = false;
  std::shared_ptr<PLMissionEditHandle> handle_;

  std::shared_ptr<PLMissionAddNewOneScrollView> scrollView_;
  std::shared_ptr<ui::ImageView> contacterNextIcon_;
  std::shared_ptr<ui::ImageView> propertyIcon_;
  double propertyIconConst_ = 26;
  std::shared_ptr<PLShadowButton> saveAndAddBtn_;
  std::shared_ptr<PLShadowButton> saveBtn_;
  std::shared_ptr<FormDelegate> formDelegate_;
  os::ObserverBag observers_;
};
