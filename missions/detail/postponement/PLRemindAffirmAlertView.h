#pragma once
// The card asking to confirm that a postponed mission goes back to normal handling: a title, the
// mission's postponement (time, reason, approver, state and explanation, scrolling when long)
// and a cancel (tag 10) and a confirm button (tag 11), laid over the whole key window on a dark
// backdrop that ignores taps. A button tells the block its tag minus 10 (0 cancel, 1 confirm),
// then the card removes itself. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "missions/detail/records/PLMissionDetailInfoModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/View.h"

class PLRemindAffirmAlertView : public ui::View {
 public:
  using SelectIndex = std::function<void(long index)>;

  // The frame is replaced by the screen's bounds.
  static std::shared_ptr<PLRemindAffirmAlertView> initWithFrame(const ui::Rect& frame,
                                                                const std::string& tileName);
  PLRemindAffirmAlertView();

  const std::shared_ptr<PLMissionDetailInfoModel>& model() const { return model_; }
  // Fills the rows (tags 1 to 4) and the explanation; a reason code outside the table leaves
  // its row's title.
  void setModel(std::shared_ptr<PLMissionDetailInfoModel> model);
  void setDidSelectIndex(SelectIndex block) { didSelectIndex_ = std::move(block); }
  ui::View& bgView() const { return *bgView_; }
  ui::Label& titleLabel() const { return *title_; }
  // The value label of a row, by its tag (1 to 4); nullptr for another tag.
  ui::Label* valueLabel(long tag) const;
  ui::Label& disposeStateContentLab() const { return *disposeStateContentLab_; }

  // Adds the card to the key window.
  void show();
  void didSelectButtonIndex(ui::Button& button);

 private:
  void build(const std::string& title);
  void layoutContent();
  void hiddenItem();

  std::shared_ptr<PLMissionDetailInfoModel> model_;
  SelectIndex didSelectIndex_;
  std::shared_ptr<ui::View> bgView_;
  std::shared_ptr<ui::Label> title_;
  std::shared_ptr<ui::ScrollView> content_;
  std::vector<std::shared_ptr<ui::Label>> captions_;
  std::vector<std::shared_ptr<ui::Label>> values_;
  std::shared_ptr<ui::View> separator_;
  std::shared_ptr<ui::Label> explainTitle_;
  std::shared_ptr<ui::Label> disposeStateContentLab_;
};
