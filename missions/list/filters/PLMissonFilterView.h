#pragma once
// The panel that drops down below a tapped item of a mission list's filter bar, over a light shade
// down to the bottom of the screen. Its filter tag picks the content: 1101 the sort order (a
// single-choice list that acts on tap), 1102 mission types and 1103 mission statuses (option grids
// with reset and confirm), 1104 the combined filter table (with reset and confirm). It works on
// the owner's filter body itself and reports through one block: the body and the tag on a choice
// or confirm, the body unchanged and tag 0 when the shade is tapped. Each opening makes a new
// panel; the owner removes it after the block, the panel never removes itself. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "missions/list/filters/PLMissionPopTableView.h"
#include "missions/list/filters/PLMultipleFilterTableView.h"
#include "missions/list/records/PLMissionListFilterResultModel.h"
#include "missions/list/service/PLHaveDoneListRequestModel.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"
#include "ui/widgets/PLMissionButtonsCollectionView.h"
#include "ui/widgets/PLShadowButton.h"

class PLMissonFilterView : public ui::View {
 public:
  using Body = std::shared_ptr<PLHaveDoneListRequestModel>;
  using SureBlock = std::function<void(const Body& body, uint64_t tag)>;

  static constexpr uint64_t kSortTag = 1101;
  static constexpr uint64_t kTypeTag = 1102;
  static constexpr uint64_t kStatusTag = 1103;
  static constexpr uint64_t kComplexTag = 1104;
  static constexpr double kButtonHeight = 56;

  // Attaches a new panel to the key window's first subview, its top at the point's y (window
  // coordinates), and builds the content for the tag. No choice is shown yet.
  static std::shared_ptr<PLMissonFilterView> make(ui::Point point, bool isTodo, uint64_t filterType,
                                                  bool openGrad, SureBlock sureButtonAction);
  PLMissonFilterView(ui::Point point, bool isTodo, uint64_t filterType, bool openGrad,
                     SureBlock sureButtonAction);
  ~PLMissonFilterView() override;

  // 1 from a mission list screen, whose type options carry counts.
  void setComingPlace(uint64_t comingPlace) { comingPlace_ = comingPlace; }
  uint64_t comingPlace() const { return comingPlace_; }
  // Hands the owning screen and the list's filter result to the filter table; a type panel from
  // a list screen takes the counted type options.
  void sendVCForComplexSubViewToPush(const std::shared_ptr<ui::ViewController>& vc,
                                     const std::shared_ptr<PLMissionListFilterResultModel>& result);
  // Keeps the body (the owner's own object) and the buttons per row, then shows the body's choice.
  void showWithRequestModel(Body requestModel, int64_t horizontalNumber);
  // The owner's own status options (labels of the status table): 4 buttons per row.
  void setDataSourceFillArrary(std::vector<std::string> statuses);

  uint64_t fliterTag() const { return fliterTag_; }
  bool isTodo() const { return isTodo_; }
  bool isOpenGrad() const { return isOpenGrad_; }
  int64_t columnNumber() const { return columnNumber_; }
  const Body& backModel() const { return backModel_; }
  // Option lists by "1101" (sort), "1102" (types), "1103" (statuses).
  const std::map<std::string, std::vector<std::string>>& totalSource() const {
    return totalSource_;
  }
  // Subviews of the tag's content (nullptr when the tag has none).
  PLMissionButtonsCollectionView* collectionView() const { return collectionView_.get(); }
  PLMissionPopTableView* simpleTableView() const { return simpleTableView_.get(); }
  PLMultipleFilterTableView* complexTableView() const { return complexTableView_.get(); }
  ui::View& shadeView() const { return *shadeView_; }
  PLShadowButton* resetButton() const { return resetButton_.get(); }
  PLShadowButton* confirmButton() const { return confirmButton_.get(); }

  void layoutSubviews() override;

 private:
  void attach();
  void buildContent();
  void buildButtons();
  void showCurrentChoice();
  std::string chosenSortTitle() const;
  std::vector<std::string> chosenLabels() const;
  void choose(const std::string& sortOption);
  void touchReset();
  void touchAction();
  void touchShade();

  ui::Point toPoint_;
  bool isTodo_ = false;
  uint64_t fliterTag_ = 0;
  bool isOpenGrad_ = false;
  uint64_t comingPlace_ = 0;
  SureBlock sureBlock_;
  std::map<std::string, std::vector<std::string>> totalSource_;
  std::vector<std::string> dataSourceFillArrary_;
  int64_t columnNumber_ = 0;
  Body backModel_;
  bool isRestClicked_ = false;
  double contentHeight_ = 0;

  std::shared_ptr<PLMissionButtonsCollectionView> collectionView_;
  std::shared_ptr<PLMissionPopTableView> simpleTableView_;
  std::shared_ptr<PLMultipleFilterTableView> complexTableView_;
  std::shared_ptr<ui::View> shadeView_;
  std::shared_ptr<ui::View> sepLine_;
  std::shared_ptr<PLShadowButton> resetButton_;
  std::shared_ptr<PLShadowButton> confirmButton_;
};
