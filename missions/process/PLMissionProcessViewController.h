#pragma once
// For now a stand-in for the mission process screen: an empty screen. It keeps what it is given,
// for the screens that open it. The screen itself comes with its feature. Made from the storyboard
// "MissonProcess" with the identifier "PLMissionProcessViewController". Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "missions/detail/records/PLMissionDetailInfoModel.h"
#include "platform/ui/ViewController.h"
#include "property_files/PLPropertyFileSearchKeywordOwnerListModel.h"

class PLMissionProcessViewController : public ui::ViewController {
 public:
  std::optional<std::string> sendOrderType;
  bool onlySendOrder = false;
  std::optional<std::vector<PLPropertyFileSearchKeywordOwnerListModel>> ownerList;
  std::optional<std::string> typeTitle;
  std::shared_ptr<PLMissionDetailInfoModel> taskInfoModel;
  bool isTherePlanList = false;
  bool isThereContactList = false;
  std::vector<std::string> reportMiddleImages;
  std::string signImageUrl;
  // Code of a maintenance letter to load into the dispatch page; empty for none.
  std::string letterCode;

  void viewDidLoad() override;
};
