#pragma once
// The base of the online problem detail screens: the registration part of the problem (the
// description, the room, who registered it and when, the remark and the photos before and after
// rectification), the history button in the navigation bar and the empty view. The scene's own
// layout is a scroll view under the content view (plView): plView is the layer of the empty and
// error views, hidden while a record shows. Subclasses place their own parts around the
// registration part (buildInterface) and fill the views. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/View.h"
#include "rectification/PLProblemActivateModel.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/photos/PLhandleImageView.h"

class PLProblemInfoViewController : public PLRootBackViewController {
 public:
  // The width a caption is spread to.
  static constexpr double kCaptionWidth = 57;

  PLProblemInfoViewController();
  ~PLProblemInfoViewController() override;

  // Builds the scene, spreads the registering person's caption and puts the history button (no
  // action yet) in the navigation bar.
  void viewDidLoad() override;

  // Spreads a text of two or more characters over kCaptionWidth by kerning all but its last
  // character, measured in "PingFangSC-Semibold" 14; a shorter text goes in unchanged.
  void wordAlignment(const std::string& text, ui::Label& label);

  // ---- the registration part (from the scene) ----
  ui::Label& descriptLabel() const { return *descriptLabel_; }
  ui::Label& roomInfo() const { return *roomInfo_; }
  ui::Label& registerLable() const { return *registerLable_; }
  ui::Label& registerInfoLabel() const { return *registerInfoLabel_; }
  ui::Label& registerTimeLabel() const { return *registerTimeLabel_; }
  ui::Label& remarkLabel() const { return *remarkLabel_; }
  PLhandleImageView& showPreImagesView() const { return *showPreImagesView_; }
  const ui::ConstraintPtr& preImagesHeightConst() const { return preImagesHeightConst_; }
  PLhandleImageView& afterImagesView() const { return *afterImagesView_; }
  const ui::ConstraintPtr& afterImagesHeightConst() const { return afterImagesHeightConst_; }
  ui::ScrollView& scrollView() const { return *scrollView_; }

  // ---- made in code ----
  const std::shared_ptr<ui::Button>& rightButton() const { return rightButton_; }
  // The empty view in the content view, built on first use: the image "no_content" over
  // "暂无详情数据".
  std::shared_ptr<ui::View> noDataView();

 protected:
  // The scene's layout: makes the registration part and the two photo grids, then places the
  // parts (placeParts). A subclass makes its own views first, then calls this.
  virtual void buildInterface();
  // Puts the parts in the column; the base stacks the registration part and the grid after
  // rectification.
  virtual void placeParts();

  // ---- building blocks of the scene ----
  // The views of the registration part, top to bottom (the grid before rectification last).
  std::vector<std::shared_ptr<ui::View>> registrationPart() const { return registrationPart_; }
  // A white row with a caption on the left and a value that wraps; at least 44 high.
  std::shared_ptr<ui::View> captionRow(const std::shared_ptr<ui::Label>& caption,
                                       const std::shared_ptr<ui::Label>& value);
  static std::shared_ptr<ui::Label> captionLabel(const std::string& text);
  static std::shared_ptr<ui::Label> valueLabel();
  // A photo grid and its height constraint (0 until the grid reports its height).
  std::shared_ptr<PLhandleImageView> photoGrid(ui::ConstraintPtr& height);
  // A grey bar that opens a group of rows.
  static std::shared_ptr<ui::View> gap(double height);
  // Puts the views one under the other in the scroll view's column, full width, and ends the
  // column under the last; returns each view's top constraint.
  std::vector<ui::ConstraintPtr> stack(const std::vector<std::shared_ptr<ui::View>>& views);

  // The activation block of a re-opened problem: the green "激活单" tip and the rows of its
  // record (time, reason, visit time, remark, photos), both 0 high and hidden until filled.
  struct ActivationViews {
    std::shared_ptr<ui::View> tipView;
    ui::ConstraintPtr tipHeight;
    std::shared_ptr<ui::View> infoView;
    ui::ConstraintPtr infoHeight;
    std::shared_ptr<ui::Label> timeLabel;
    std::shared_ptr<ui::Label> reasonLabel;
    std::shared_ptr<ui::Label> convenientTimeLabel;
    std::shared_ptr<ui::Label> remarkLabel;
    std::shared_ptr<PLhandleImageView> imageView;
    ui::ConstraintPtr imageHeight;
  };
  static void makeActivationViews(ActivationViews& views);
  // Shows the record (empty texts as "无", at most the grid's photos); the info part takes the
  // height of its texts and of the photo grid once the grid reports it.
  void fillActivationViews(ActivationViews& views, const PLProblemActivateModel& activation);

 private:
  std::shared_ptr<ui::ScrollView> scrollView_;
  std::shared_ptr<ui::View> column_;
  std::shared_ptr<ui::Label> descriptLabel_;
  std::shared_ptr<ui::Label> roomInfo_;
  std::shared_ptr<ui::Label> registerLable_;
  std::shared_ptr<ui::Label> registerInfoLabel_;
  std::shared_ptr<ui::Label> registerTimeLabel_;
  std::shared_ptr<ui::Label> remarkLabel_;
  std::shared_ptr<PLhandleImageView> showPreImagesView_;
  ui::ConstraintPtr preImagesHeightConst_;
  std::shared_ptr<PLhandleImageView> afterImagesView_;
  ui::ConstraintPtr afterImagesHeightConst_;
  std::vector<std::shared_ptr<ui::View>> registrationPart_;
  std::shared_ptr<ui::Button> rightButton_;
  std::shared_ptr<ui::View> noDataView_;
};
