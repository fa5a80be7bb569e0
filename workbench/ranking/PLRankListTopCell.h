#pragma once
// The first row of the ranking board: the champion's banner over the signed-in engineer's own
// line (head image, name, score, likes and place). The banner keeps a 345 : 170 proportion across
// screen widths. A tap on the own likes runs lookPraiseBlock when one is set. Made from the
// interface file of its name (first object); reuse identifier: the class name. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLRankListTopCell : public ui::TableViewCell {
 public:
  PLRankListTopCell();
  // Defined with the interface file's registration, so that code using the class links both.
  ~PLRankListTopCell() override;

  void awakeFromNib() override;

  ui::Label& championLabel() const { return *championLabel_; }
  ui::ImageView& championIcon() const { return *championIcon_; }
  ui::Label& championName() const { return *championName_; }
  ui::LayoutConstraint& championBackViewHeight() const { return *championBackViewHeight_; }
  ui::View& myIconView() const { return *myIconView_; }
  ui::ImageView& myIconImgView() const { return *myIconImgView_; }
  ui::Label& myNameLb() const { return *myNameLb_; }
  ui::Label& myScoreLb() const { return *myScoreLb_; }
  ui::Label& myPraiseLb() const { return *myPraiseLb_; }
  ui::ImageView& myPraiseImgView() const { return *myPraiseImgView_; }
  ui::Label& myLevelLb() const { return *myLevelLb_; }
  ui::LayoutConstraint& myLevelViewWidth() const { return *myLevelViewWidth_; }
  // The banner, and the tap area over the own likes.
  ui::View& championBackView() const { return *championBackView_; }
  ui::Button& lookPraiseButton() const { return *lookPraiseButton_; }

  const std::string& myLevelString() const { return myLevelString_; }
  // Shows the place; a text of more than one character widens the badge to fit it.
  void setMyLevelString(const std::string& text);
  const std::function<void()>& lookPraiseBlock() const { return lookPraiseBlock_; }
  void setLookPraiseBlock(std::function<void()> block) { lookPraiseBlock_ = std::move(block); }
  void lookMyPraiseClick(ui::Control& sender);

 private:
  std::shared_ptr<ui::ImageView> championBackView_;
  std::shared_ptr<ui::Label> championLabel_;
  std::shared_ptr<ui::ImageView> championIcon_;
  std::shared_ptr<ui::Label> championName_;
  ui::ConstraintPtr championBackViewHeight_;
  std::shared_ptr<ui::View> myIconView_;
  std::shared_ptr<ui::ImageView> myIconImgView_;
  std::shared_ptr<ui::Label> myNameLb_;
  std::shared_ptr<ui::Label> myScoreLb_;
  std::shared_ptr<ui::Label> myPraiseLb_;
  std::shared_ptr<ui::ImageView> myPraiseImgView_;
  std::shared_ptr<ui::View> myLevelView_;
  std::shared_ptr<ui::Label> myLevelLb_;
  ui::ConstraintPtr myLevelViewWidth_;
  std::shared_ptr<ui::Button> lookPraiseButton_;
  std::string myLevelString_;
  std::function<void()> lookPraiseBlock_;
};
