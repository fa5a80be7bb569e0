#pragma once
// One house-inspection problem that can no longer be edited: title, state, time, responsible
// and repairing parties, remark, problem photos and recheck photos. To users who are not
// builders it offers the inspector's decisions on a problem waiting for rectification or
// rectified: pass it (with recheck photos once rectified) or close it abnormally. Made from the
// storyboard "NewProblem" with the identifier "PLHouseProblemDetailController". Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "storage/db/house/PLQueryInfoControl.h"
#include "storage/db/house/PLRealRoomModel.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/photos/PLhandleImageView.h"

class PLHouseProblemDetailController : public PLRootBackViewController {
 public:
  static constexpr long kCloseTag = 11;
  static constexpr long kPassTag = 10;

  // ---- set by the opener ----
  std::shared_ptr<PLProblemlogModel> problemlog;
  std::shared_ptr<PLRealRoomModel> relRoom;
  std::shared_ptr<PLQueryInfoControl> queryInfoControl;
  // 0 view only, 1 rectified, 2 waiting for rectification.
  std::uint64_t detailType = 0;

  // ---- views ----
  // The value labels, told apart by their tag (0 title to 5 remark).
  const std::vector<std::shared_ptr<ui::Label>>& labelArray() const { return labelArray_; }
  const std::shared_ptr<PLhandleImageView>& problemImgView() const { return problemImgView_; }
  const std::shared_ptr<PLhandleImageView>& recheckImgView() const { return recheckImgView_; }
  ui::View& bottomView() const { return *bottomView_; }
  double bottomViewHeight() const { return bottomViewHeight_; }
  double recheckImgViewHeight() const { return recheckImgViewHeight_; }
  ui::Button& bigPassBtn() const { return *bigPassBtn_; }
  ui::Button& smallPassBtn() const { return *smallPassBtn_; }
  ui::Button& closeBtn() const { return *closeBtn_; }

  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;
  void setupUI();
  void configData();

  // Tag 11 closes, any other tag passes.
  void btnClick(const ui::Button& button);
  // Whether the problem was recorded on today's date.
  bool isToday() const;

 private:
  void buildViews();
  void layoutContent();
  void pass();

  std::vector<std::shared_ptr<ui::Label>> labelArray_;
  std::shared_ptr<ui::ScrollView> scrollView_;
  std::shared_ptr<ui::View> infoView_;
  std::shared_ptr<PLhandleImageView> problemImgView_;
  std::shared_ptr<PLhandleImageView> recheckImgView_;
  double problemImgViewHeight_ = 0;
  double recheckImgViewHeight_ = 0;
  std::shared_ptr<ui::View> bottomView_;
  double bottomViewHeight_ = 56;
  std::shared_ptr<ui::Button> bigPassBtn_;
  std::shared_ptr<ui::Button> smallPassBtn_;
  std::shared_ptr<ui::Button> closeBtn_;
};
