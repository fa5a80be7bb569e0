#pragma once
// The dispatch page of the mission process screen. Two panels, one in front at a time:
// - the party panel dispatches the mission to a responsible party, a repair party and its engineer
//   (or chosen workers), with the latest finish time, the job content and, for foremen (AP10), the
//   cost type of the work order;
// - the letter panel shows the maintenance letter's data, takes the fee, the liaison, the repair
//   content, a supplementary note, photos and the property engineer, and hands the letter on.
// The form sends nothing: it reports every action to its host through didSaveOrNext (editing ends
// first) and the letter through letterNext; the host opens the choosers and sends. The dispatch
// submission the host runs on action 2 is sendOrderSubmit(), which reports through a
// PLMissionProcessSendOrderHost. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "missions/detail/records/PLMissionCompanysDBModel.h"
#include "missions/detail/records/PLMissionDetailInfoModel.h"
#include "missions/process/PLMissionPNewLetterRequestModel.h"
#include "missions/process/PLMissionProcessHandle.h"
#include "missions/process/PLMissionProcessRequestModel.h"
#include "platform/os/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "ui/photos/PLhandleImageView.h"
#include "ui/text/PLTextView.h"

// What the dispatch submission needs of the process screen. The loading indicator, the toast and
// the notifications go through the application's shared services unless a host overrides them;
// leaving the process screen is the host's own.
class PLMissionProcessSendOrderHost {
 public:
  virtual ~PLMissionProcessSendOrderHost() = default;
  // PLLoading with style 0.
  virtual void showSendOrderLoading(const std::string& text);
  virtual void hideSendOrderLoading();
  // PLToast.
  virtual void showSendOrderToast(const std::string& text);
  // The default notification centre.
  virtual void postSendOrderNotification(const std::string& name, const os::Value& object);
  // Pop the process screen (animated).
  virtual void popSendOrderScreen() = 0;
};

class PLMissionProcessSenderOrderView : public ui::View {
 public:
  using Rows = std::vector<std::shared_ptr<PLMissionCompanysDBModel>>;

  // The action codes of didSaveOrNext.
  enum Action : std::int64_t {
    ChooseEngineer = 1,
    SaveSendOrder = 2,
    ChoosePropertyEngineer = 4,
    ChooseLastestTime = 5,
    ChooseResponsibleParty = 6,
    ChooseRepairParty = 7,
    AssignBuilderWorkers = 8,
  };
  // The save button's tag that turns save into the builder-worker assignment (action 8).
  static constexpr long kAssignWorkersTag = 101;
  static constexpr size_t kJobContentLimit = 300;
  static constexpr size_t kRepairContentLimit = 300;
  static constexpr size_t kLiaisonLimit = 30;
  static constexpr size_t kNoteLimit = 30;

  PLMissionProcessSenderOrderView();
  ~PLMissionProcessSenderOrderView() override;

  // ---- inputs of the host, in the order the host uses them ----
  const std::string& btnSelectTag() const { return btnSelectTag_; }
  void setBtnSelectTag(std::string tag) { btnSelectTag_ = std::move(tag); }
  // Builds the form; the party panel is in front when the type is the localised
  // "pl_mission_detail_sendorderTypeResponsibleParty", the letter panel otherwise.
  void setBasicUI(const std::string& sendOrderType);
  const std::shared_ptr<PLMissionProcessRequestModel>& repairModel() const { return repairModel_; }
  void setRepairModel(std::shared_ptr<PLMissionProcessRequestModel> body);
  const std::shared_ptr<PLMissionPNewLetterRequestModel>& builderModel() const {
    return builderModel_;
  }
  void setBuilderModel(std::shared_ptr<PLMissionPNewLetterRequestModel> letter);
  bool shouldRepairHidden() const { return shouldRepairHidden_; }
  void setShouldRepairHidden(bool hidden) { shouldRepairHidden_ = hidden; }
  void setDidSaveOrNext(std::function<void(std::int64_t action)> block) {
    didSaveOrNext_ = std::move(block);
  }
  void setLetterNext(std::function<void(std::shared_ptr<PLMissionPNewLetterRequestModel>)> block) {
    letterNext_ = std::move(block);
  }

  // ---- during the work ----
  // Rows chosen in the party selection: the letter's builderId and builderName.
  void setResponsiblePartyArrary(const Rows& rows);
  void setLastestTimeString(const std::string& text);
  // Re-evaluates the save and next buttons and the colours of the value labels.
  void saveOrNextButtonShouldBeEnabeled();
  // A section the host places in the party panel above the save button (the builder-worker
  // assignment), at the given height; laid out with the panel.
  void setAssignSection(std::shared_ptr<ui::View> section, double height);

  // The dispatch submission (action 2): checks the form against the mission, sends kind 1
  // through the handle and reports to the host. Nothing is sent when a check fails.
  void sendOrderSubmit(const std::shared_ptr<PLMissionProcessHandle>& handle,
                       const PLMissionDetailInfoModel& mission,
                       std::weak_ptr<PLMissionProcessSendOrderHost> host);

  // Brings a panel to the front (the panels' own switches do the same).
  void showPartyPanel(bool party);
  bool partyPanelInFront() const { return partyInFront_; }

  // ---- party panel ----
  ui::ScrollView& partyPanel() const { return *partyPanel_; }
  ui::Label& builderName_r() const { return *builderName_r_; }
  ui::Label& repairName_r() const { return *repairName_r_; }
  ui::Label& workersTitle() const { return *workersTitle_; }
  ui::Label& repairWokers_r() const { return *repairWokers_r_; }
  ui::Button& repairWokersButton() const { return *repairWokersButton_; }
  ui::Label& lastestTime_r() const { return *lastestTime_r_; }
  ui::Button& lastestTimeButton() const { return *lastestTimeButton_; }
  PLTextView& jobContent() const { return *jobContent_; }
  ui::Label& builderLabelOrder() const { return *builderLabelOrder_; }
  ui::Label& repairLabelOrder() const { return *repairLabelOrder_; }
  ui::Button& repairButtonOrder() const { return *repairButtonOrder_; }
  ui::Button& repairRpButtonOrder() const { return *repairRpButtonOrder_; }
  // The two cost-type choices ("质保期内", "质保期外"); empty unless built for AP10.
  const std::vector<std::shared_ptr<ui::Button>>& buttonsArray() const { return buttonsArray_; }
  ui::Button& btnSave() const { return *btnSave_; }

  // ---- letter panel ----
  ui::ScrollView& letterPanel() const { return *letterPanel_; }
  ui::Label& codeName() const { return *codeName_; }
  ui::Label& projectName() const { return *projectName_; }
  ui::Label& repairPlace() const { return *repairPlace_; }
  ui::Label& handelTime() const { return *handelTime_; }
  ui::Label& lastestTime() const { return *lastestTime_; }
  ui::TextField& costFeild() const { return *costFeild_; }
  PLTextView& pelorEngineerView() const { return *pelorEngineerView_; }
  ui::Button& pelorEditButton() const { return *pelorEditButton_; }
  PLTextView& repairContent() const { return *repairContent_; }
  PLTextView& letterCompany() const { return *letterCompany_; }
  ui::Switch& isImageShow() const { return *isImageShow_; }
  PLhandleImageView& imageView() const { return *imageView_; }
  ui::Label& builderOrg() const { return *builderOrg_; }
  ui::Button& builderOrgButton() const { return *builderOrgButton_; }
  ui::Button& btnNext() const { return *btnNext_; }
  // The switch of each panel: tag 0 the party side, tag 1 the letter side.
  const std::vector<std::shared_ptr<ui::Button>>& panelSwitches() const { return panelSwitches_; }

  // The amount rule of the fee field, for one proposed edit.
  bool costShouldChange(os::Range range, const std::string& replacement);

  void layoutSubviews() override;

 private:
  class FieldDelegate;
  void buildPartyPanel();
  void buildLetterPanel();
  void buildCostTypeBlock();
  void chooseCostType(size_t index);
  void send(std::int64_t action);
  void letterNextClicked();
  void refreshValueColors();
  void rowHeightChanged(double height, long tag);
  void layoutPartyPanel();
  void layoutLetterPanel();

  std::shared_ptr<PLMissionProcessRequestModel> repairModel_;
  std::shared_ptr<PLMissionPNewLetterRequestModel> builderModel_;
  std::string btnSelectTag_;
  bool shouldRepairHidden_ = false;
  bool partyInFront_ = true;
  bool built_ = false;
  bool partiesTappable_ = false;
  std::shared_ptr<ui::View> assignSection_;
  double assignSectionHeight_ = 0;
  std::function<void(std::int64_t)> didSaveOrNext_;
  std::function<void(std::shared_ptr<PLMissionPNewLetterRequestModel>)> letterNext_;

  std::shared_ptr<ui::ScrollView> partyPanel_;
  std::shared_ptr<ui::Label> responsibleTitle_;
  std::shared_ptr<ui::Label> builderName_r_;
  std::shared_ptr<ui::Label> repairTitle_;
  std::shared_ptr<ui::Label> repairName_r_;
  std::shared_ptr<ui::Label> workersTitle_;
  std::shared_ptr<ui::Label> repairWokers_r_;
  std::shared_ptr<ui::Button> repairWokersButton_;
  std::shared_ptr<ui::Label> lastestTime_r_;
  std::shared_ptr<ui::Button> lastestTimeButton_;
  std::shared_ptr<PLTextView> jobContent_;
  std::shared_ptr<ui::Label> builderLabelOrder_;
  std::shared_ptr<ui::Label> repairLabelOrder_;
  std::shared_ptr<ui::Button> repairButtonOrder_;
  std::shared_ptr<ui::Button> repairRpButtonOrder_;
  std::shared_ptr<ui::View> costTypeView_;
  std::vector<std::shared_ptr<ui::Button>> buttonsArray_;
  std::shared_ptr<ui::Button> btnSave_;

  std::shared_ptr<ui::ScrollView> letterPanel_;
  std::shared_ptr<ui::Label> codeName_;
  std::shared_ptr<ui::Label> projectName_;
  std::shared_ptr<ui::Label> repairPlace_;
  std::shared_ptr<ui::Label> handelTime_;
  std::shared_ptr<ui::Label> lastestTime_;
  std::shared_ptr<ui::TextField> costFeild_;
  std::shared_ptr<PLTextView> pelorEngineerView_;
  std::shared_ptr<ui::Button> pelorEditButton_;
  std::shared_ptr<PLTextView> repairContent_;
  std::shared_ptr<PLTextView> letterCompany_;
  std::shared_ptr<ui::Switch> isImageShow_;
  std::shared_ptr<PLhandleImageView> imageView_;
  std::shared_ptr<ui::Label> builderOrg_;
  std::shared_ptr<ui::Button> builderOrgButton_;
  std::shared_ptr<ui::Button> btnNext_;
  std::vector<std::shared_ptr<ui::Button>> panelSwitches_;

  std::shared_ptr<FieldDelegate> fieldDelegate_;
  std::shared_ptr<PLTextViewDelegate> rowsDelegate_;
  double jobContentHeight_ = 120;
  double repairContentHeight_ = 120;
  double liaisonHeight_ = 60;
  double noteHeight_ = 120;
};
