#pragma once
// Records a problem found in a room of an offline house-inspection batch, or edits one recorded
// earlier: position, part and problem type through the room's chooser, main or secondary for
// bathrooms and bedrooms, the responsible and repair parties (filled from the part's default
// builder or chosen), photos and a remark. Saving writes the problem and its photos through the
// session's building control, tells the room detail and the building screens, and returns. An
// edited problem can be voided, which hands over to the reasons screen.
//
// Made from the storyboard "NewProblem" with the identifier "PLHouseNewProblemViewController";
// the opener sets the inputs before it loads. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "customers/info_file/PLSelectContentPickView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "storage/db/house/PLHouseInvalidModel.h"
#include "storage/db/house/PLQueryInfoControl.h"
#include "storage/db/house/PLRealRoomModel.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/photos/PLhandleImageView.h"
#include "ui/text/PLTextView.h"

class PLHouseNewProblemViewController : public PLRootBackViewController {
 public:
  static constexpr const char* kGuideKey = "app_housenewproblem_guide";
  static constexpr const char* kPropIndicatorKey = "KEY_PROP_INDICATOR";
  static constexpr long kProblemRowTag = 100;
  static constexpr long kBuilderRowTag = 101;
  static constexpr long kRepairRowTag = 102;

  // What the void's cost check answers: a confirmation to void, a toast, or nothing when the
  // answer holds no dictionary first.
  struct CostCheckOutcome {
    enum class Kind { None, Confirm, Toast };
    Kind kind = Kind::None;
    std::string text;
  };
  static CostCheckOutcome costCheckOutcome(const os::Value& answer);

  PLHouseNewProblemViewController();
  ~PLHouseNewProblemViewController() override;

  // ---- set by the opener ----
  std::shared_ptr<PLProblemlogModel> aProblemlogModel;
  std::shared_ptr<PLRealRoomModel> relRoom;
  std::shared_ptr<PLQueryInfoControl> queryInfoControl;
  bool isEdit = false;
  bool withPostion = false;
  std::optional<std::string> houseInformationStr;

  // ---- state ----
  const std::shared_ptr<PLPositionModel>& aPosition() const { return aPosition_; }
  const std::shared_ptr<PLPosProductionModel>& aPosProduction() const { return aPosProduction_; }
  const std::shared_ptr<PLProblemModel>& aProblem() const { return aProblem_; }
  const std::shared_ptr<PLBuilderModel>& aBuilder() const { return aBuilder_; }
  const std::shared_ptr<PLBuilderModel>& aResponsibleorg() const { return aResponsibleorg_; }
  const std::shared_ptr<PLSelectContentPickView>& pickerView() const { return pickerView_; }

  // ---- the form ----
  const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }
  ui::Label& problemLabel() const { return *problemLabel_; }
  ui::Label& builderLabel() const { return *builderLabel_; }
  ui::Label& repairmanLabel() const { return *repairmanLabel_; }
  ui::Label& positionPropLabel() const { return *positionPropLabel_; }
  double positionPropHeight() const { return positionPropHeight_; }
  const std::shared_ptr<ui::View>& positionPropView() const { return positionPropView_; }
  ui::View& propIndicatorView() const { return *propIndicatorView_; }
  const std::shared_ptr<PLhandleImageView>& handleImageView() const { return handleImageView_; }
  const std::shared_ptr<PLTextView>& remarksView() const { return remarksView_; }
  ui::View& fastRepairView() const { return *fastRepairView_; }
  double fastRepairHeight() const { return fastRepairHeight_; }
  const std::shared_ptr<ui::Button>& fastRepairSwitch() const { return fastRepairSwitch_; }
  const std::shared_ptr<ui::Button>& bigSubmitBtn() const { return bigSubmitBtn_; }
  const std::shared_ptr<ui::Button>& smallSubmitBtn() const { return smallSubmitBtn_; }
  const std::shared_ptr<ui::Button>& invalidBtn() const { return invalidBtn_; }
  // The row of a tag: 100 problem, 101 responsible party, 102 repair party.
  std::shared_ptr<ui::View> choiceRow(long tag) const;

  // ---- building the view ----
  void viewDidLoad() override;
  void handleViews();
  void setupGuideView();

  // ---- reactions ----
  void actionClicked(long tag);
  void prepareForSegue(ui::StoryboardSegue& segue, os::Object* sender) override;
  void dealSelectProblemDescribeInfoWithPositionModel(
      const std::shared_ptr<PLPositionModel>& position,
      const std::shared_ptr<PLPosProductionModel>& part,
      const std::shared_ptr<PLProblemModel>& problem);
  bool isMainMinorPosition() const;
  void updatePositionProp();
  void positionPropPressed();
  void updateBuilder();
  void updateResponsibleorg();
  void judgeSubmitButtonEnable();
  void fastRepairSwitchClick();
  void plTextViewRightButtonClicked();
  void plTextViewHeightChanged(double height, long tag);
  void subNewProblem();
  void updateProblemClick();
  void invalidProblemClick();
  void enterInvalidProblemController();
  bool isToday() const;

  // ---- requests ----
  // The cost check before a void.
  void checkHouseProblemRequest();

 private:
  class Rows;
  void setupUI();
  void layoutForm();
  void setRemarkTitleForProblemName(const std::optional<std::string>& name);
  // False (with the toast) when an "其他" problem has no remark.
  bool remarkGivenWhereRequired();
  void fillChoices(PLProblemlogModel& problem) const;
  void afterSave();

  std::shared_ptr<PLPositionModel> aPosition_;
  std::shared_ptr<PLPosProductionModel> aPosProduction_;
  std::shared_ptr<PLProblemModel> aProblem_;
  std::shared_ptr<PLBuilderModel> aBuilder_;
  std::shared_ptr<PLBuilderModel> aResponsibleorg_;
  std::shared_ptr<PLSelectContentPickView> pickerView_;
  std::shared_ptr<PLTextViewDelegate> textDelegate_;

  double positionPropHeight_ = 0;
  double handleViewHeight_ = 120;
  double remarkHeight_ = 120;
  double fastRepairHeight_ = 56;

  std::shared_ptr<ui::ScrollView> scrollView_;
  std::shared_ptr<ui::View> problemRow_;
  std::shared_ptr<ui::View> builderRow_;
  std::shared_ptr<ui::View> repairRow_;
  std::shared_ptr<ui::Label> problemLabel_;
  std::shared_ptr<ui::Label> builderLabel_;
  std::shared_ptr<ui::Label> repairmanLabel_;
  std::shared_ptr<ui::View> positionPropView_;
  std::shared_ptr<ui::Label> positionPropLabel_;
  std::shared_ptr<ui::View> propIndicatorView_;
  std::shared_ptr<PLhandleImageView> handleImageView_;
  std::shared_ptr<PLTextView> remarksView_;
  std::shared_ptr<ui::View> fastRepairView_;
  std::shared_ptr<ui::Button> fastRepairSwitch_;
  std::shared_ptr<ui::View> bottomView_;
  std::shared_ptr<ui::Button> bigSubmitBtn_;
  std::shared_ptr<ui::Button> smallSubmitBtn_;
  std::shared_ptr<ui::Button> invalidBtn_;
};
