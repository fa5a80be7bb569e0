#pragma once
// The portrait of one owner of a property file: the header (masked name, gender, address,
// birthday, age, zodiac sign, marital status, customer type) over five sections: the tags, the
// contact points with the group, the latest repair and complaint, the share and recommendation
// figures and the chat interactions. With several owners the title switches between them. Opens
// the full preview, all contact points, the recommendations and the mission detail of a trend.
//
// Each choice of owner (and each update the preview reports) starts a round of two requests, the
// customer's tags and the profile; their replies come in either order and each fills its own
// part. A reply of an earlier round is dropped, so a late answer about the previous owner never
// shows under the new one. The opener sets the owners and the room ids before it shows the
// screen; without an owner the screen asks nothing. Registered under its class name: the mission
// detail looks for it beneath itself. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "customers/portrait/PLHomePocketZUserInforResultModel.h"
#include "customers/portrait/PLPropertyFileUserPortrayHeaderView.h"
#include "customers/portrait/PLScreenshotBlockViewController.h"
#include "customers/portrait/PLUserPhotoWechatModel.h"
#include "order_centre/PLHomeScambleRankListSiftView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "property_files/PLPropertyFileSearchKeywordModel.h"
#include "property_files/PLPropertyFileSearchKeywordOwnerListModel.h"

class PLPropertyFileUserPortraitViewController : public PLScreenshotBlockViewController {
 public:
  using Owners = std::vector<PLPropertyFileSearchKeywordOwnerListModel>;
  // Once true the preview was opened from here and the header's update point stays hidden.
  static constexpr const char* kPreviewOpenedKey = "pl.home.propertyfile.customer.portrait.key";

  PLPropertyFileUserPortraitViewController();
  // The portrait of a property file's room: its owners, and its id as the one room id (none
  // without an id).
  static std::shared_ptr<PLPropertyFileUserPortraitViewController> forRoom(
      const PLPropertyFileSearchKeywordModel& room);
  ~PLPropertyFileUserPortraitViewController() override;

  ui::TableView& listTableView() const { return *listTableView_; }
  PLPropertyFileUserPortrayHeaderView& headerView() const { return *headerView_; }
  const std::vector<std::string>& headerDatas() const { return headerDatas_; }
  ui::Label& titleLab() const { return *titleLab_; }
  const std::shared_ptr<PLHomeScambleRankListSiftView>& siftView() const { return siftView_; }
  int64_t lastSelectIndex() const { return lastSelectIndex_; }
  const PLUserPhotoWechatModel& wechatModel() const { return *wechatModel_; }
  const PLHomePocketZUserInforResultModel& userInforModel() const { return userInforModel_; }
  const Owners& personLists() const { return personLists_; }
  void setPersonLists(Owners owners) { personLists_ = std::move(owners); }
  const std::vector<std::string>& roomIds() const { return roomIds_; }
  void setRoomIds(std::vector<std::string> ids) { roomIds_ = std::move(ids); }
  // The title's switch between owners; absent with one owner.
  ui::Button* titleButton() const { return titleButton_.get(); }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  virtual void changeUserItem();
  virtual void selectPerson(int64_t index);
  virtual void didSelectMoreContact();
  virtual void recommendShare();
  virtual void openMission(int64_t index);
  virtual void showUserInfor(const PLHomePocketZUserInforResultModel& record);
  virtual void openPreview();

  // The trend list: the repair first, then the complaint, each when present.
  std::vector<PLHomePhotoCuseModel> trends() const;
  const std::vector<PLMoreContactListModel>& contacts() const;

 private:
  class Table;
  friend class Table;

  void setupListTableView();
  // Starts a round: both requests for the chosen owner.
  void requestRound();
  void requestUserTags(std::uint64_t round);
  void requestUserProfile(std::uint64_t round);
  void showProfile(std::shared_ptr<PLUserPhotoWechatModel> profile);
  void failed(const std::string& message);
  const PLPropertyFileSearchKeywordOwnerListModel* chosen() const;
  void showMaskedName();

  std::shared_ptr<ui::TableView> listTableView_;
  std::shared_ptr<PLPropertyFileUserPortrayHeaderView> headerView_;
  std::vector<std::string> headerDatas_;
  std::shared_ptr<ui::Label> titleLab_;
  std::shared_ptr<ui::ImageView> arrowView_;
  std::shared_ptr<ui::Button> titleButton_;
  std::shared_ptr<PLHomeScambleRankListSiftView> siftView_;
  int64_t lastSelectIndex_ = 0;
  std::shared_ptr<PLUserPhotoWechatModel> wechatModel_;
  PLHomePocketZUserInforResultModel userInforModel_;
  Owners personLists_;
  std::vector<std::string> roomIds_;
  std::shared_ptr<Table> table_;
  // Counts the rounds of requests; replies of an earlier round are dropped.
  std::uint64_t round_ = 0;
};
