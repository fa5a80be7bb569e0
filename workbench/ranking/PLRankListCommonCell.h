#pragma once
// A ranking entry: a medal group for places 1 to 3 or a plain head image with its place badge,
// the engineer's name, company and score, and a heart with the like count. A tap on the heart runs
// givePraiseBlock when one is set. Made from the interface file of its name (first object); reuse
// identifier: the class name. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLRankListCommonCell : public ui::TableViewCell {
 public:
  PLRankListCommonCell();
  // Defined with the interface file's registration, so that code using the class links both.
  ~PLRankListCommonCell() override;

  void awakeFromNib() override;

  ui::View& rankingView() const { return *rankingView_; }
  ui::ImageView& rankingBackImgView() const { return *rankingBackImgView_; }
  ui::ImageView& rankingIcon() const { return *rankingIcon_; }
  ui::View& commonView() const { return *commonView_; }
  ui::View& commonIconView() const { return *commonIconView_; }
  ui::ImageView& commonIcon() const { return *commonIcon_; }
  ui::Label& levelLabel() const { return *levelLabel_; }
  ui::LayoutConstraint& levelViewWidth() const { return *levelViewWidth_; }
  ui::Label& nameLabel() const { return *nameLabel_; }
  ui::Label& companyLabel() const { return *companyLabel_; }
  ui::Label& scoreLabel() const { return *scoreLabel_; }
  ui::Label& numLabel() const { return *numLabel_; }
  ui::ImageView& landImgView() const { return *landImgView_; }
  // The tap area over the heart and the like count.
  ui::Button& givePraiseButton() const { return *givePraiseButton_; }

  const std::string& levelString() const { return levelString_; }
  // Shows the place; a text of more than one character widens the badge to fit it.
  void setLevelString(const std::string& text);
  const std::function<void()>& givePraiseBlock() const { return givePraiseBlock_; }
  void setGivePraiseBlock(std::function<void()> block) { givePraiseBlock_ = std::move(block); }
  void givePraiseClick(ui::Control& sender);

 private:
  std::shared_ptr<ui::View> rankingView_;
  std::shared_ptr<ui::ImageView> rankingBackImgView_;
  std::shared_ptr<ui::ImageView> rankingIcon_;
  std::shared_ptr<ui::View> commonView_;
  std::shared_ptr<ui::View> commonIconView_;
  std::shared_ptr<ui::ImageView> commonIcon_;
  std::shared_ptr<ui::View> levelView_;
  std::shared_ptr<ui::Label> levelLabel_;
  ui::ConstraintPtr levelViewWidth_;
  std::shared_ptr<ui::Label> nameLabel_;
  std::shared_ptr<ui::Label> companyLabel_;
  std::shared_ptr<ui::Label> scoreLabel_;
  std::shared_ptr<ui::Label> numLabel_;
  std::shared_ptr<ui::ImageView> landImgView_;
  std::shared_ptr<ui::Button> givePraiseButton_;
  std::string levelString_;
  std::function<void()> givePraiseBlock_;
};
