#pragma once
// The product-satisfaction survey: one to five stars, and below five at least one reason of that
// rating (from the survey template) and a remark of at least 10 characters as a person counts
// them; the answer may be anonymous. The template is asked for when the view loads; a failed or
// unusable template leaves the empty state. A sent answer toasts "提交成功" and pops the screen;
// a failed one keeps the form for another try. Built in code after its interface file; created
// with a plain initialiser. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "account/PLPersonalSatisfactionAddModel.h"
#include "account/PLPersonalSatisfactionTemplateModel.h"
#include "platform/os/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/View.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/text/PLTextView.h"
#include "ui/widgets/PLCWStarRateView.h"
#include "workbench/PLPersonalEqualSpaceFlowLayout.h"

class PLPersonalSatisfactionViewController final : public PLRootBackViewController,
                                                   public CWStarRateViewDelegate,
                                                   public ui::CollectionViewDataSource,
                                                   public EqualSpaceFlowLayoutDelegate {
 public:
  PLPersonalSatisfactionViewController();
  ~PLPersonalSatisfactionViewController() override;

  // Views of the layout.
  ui::ScrollView* satisfactionScrollView() const { return satisfactionScrollView_.get(); }
  PLTextView* remarkView() const { return remarkView_.get(); }
  const ui::ConstraintPtr& remarkViewHeight() const { return remarkViewHeight_; }
  PLCWStarRateView* rankView() const { return rankView_.get(); }
  ui::Label* rankLabel() const { return rankLabel_.get(); }
  ui::View* notSatisfiedView() const { return notSatisfiedView_.get(); }
  ui::Label* anonymousLabel() const { return anonymousLabel_.get(); }
  ui::Button* anonymityButton() const { return anonymityButton_.get(); }
  ui::Button* submitButton() const { return submitButton_.get(); }
  const ui::ConstraintPtr& notSatisfiedViewHeight() const { return notSatisfiedViewHeight_; }
  ui::CollectionView* reasonCollectionView() const { return reasonCollectionView_.get(); }
  const ui::ConstraintPtr& lineTop() const { return lineTop_; }

  // State.
  const os::Value& reasonDictionarys() const { return reasonDictionarys_; }
  std::int64_t score() const { return score_; }
  // The chosen reasons of the current rating, one flag per reason of its list.
  const std::vector<bool>& stateArray() const { return stateArray_; }
  const std::shared_ptr<PLPersonalSatisfactionAddModel>& requestModel() const {
    return requestModel_;
  }
  // The submit button takes touches and shows the enabled look exactly while this holds.
  bool submitEnabled() const { return submitEnabled_; }
  void setSubmitEnabled(bool enabled);

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  // Reactions.
  void starRateViewScorePercentDidChange(PLCWStarRateView& view, double newScorePercent) override;
  void plTextViewHeightChanged(double height, long tag);
  void plTextViewResignFirstResponderWithTag(long tag);
  void anonymityClick(ui::Button& button);
  void submitClick();

  // The reason chips.
  std::int64_t numberOfItemsInSection(ui::CollectionView& collectionView,
                                      std::int64_t section) override;
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(
      ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;
  void didSelectItemAtIndexPath(ui::CollectionView& collectionView,
                                const ui::IndexPath& indexPath) override;
  std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView& collectionView,
                                                 ui::CollectionViewLayout& layout,
                                                 const ui::IndexPath& indexPath) override;
  std::optional<double> minimumInteritemSpacingForSectionAtIndex(ui::CollectionView& collectionView,
                                                                 ui::CollectionViewLayout& layout,
                                                                 std::int64_t section) override;
  std::optional<double> minimumLineSpacingForSectionAtIndex(ui::CollectionView& collectionView,
                                                            ui::CollectionViewLayout& layout,
                                                            std::int64_t section) override;

 private:
  void buildLayout();
  void buildForm();
  void showEmptyState();
  void evaluateSubmitRule();
  void requestTemplate();

  std::shared_ptr<ui::ScrollView> satisfactionScrollView_;
  std::shared_ptr<PLTextView> remarkView_;
  std::shared_ptr<PLTextViewDelegate> remarkDelegate_;
  ui::ConstraintPtr remarkViewHeight_;
  std::shared_ptr<PLCWStarRateView> rankView_;
  std::shared_ptr<ui::Label> rankLabel_;
  std::shared_ptr<ui::View> notSatisfiedView_;
  std::shared_ptr<ui::Label> anonymousLabel_;
  std::shared_ptr<ui::Button> anonymityButton_;
  std::shared_ptr<ui::Button> submitButton_;
  ui::ConstraintPtr notSatisfiedViewHeight_;
  std::shared_ptr<PLPersonalEqualSpaceFlowLayout> reasonLayout_;
  std::shared_ptr<ui::CollectionView> reasonCollectionView_;
  ui::ConstraintPtr lineTop_;

  os::Value reasonDictionarys_ = os::Value::object();
  std::int64_t score_ = 0;
  std::vector<bool> stateArray_;
  // The reasons of the current rating, mapped once per rating for the chips.
  std::vector<std::shared_ptr<PLPersonalSatisfactionTemplateModel>> reasons_;
  std::shared_ptr<PLPersonalSatisfactionAddModel> requestModel_;
  bool submitEnabled_ = false;
};
