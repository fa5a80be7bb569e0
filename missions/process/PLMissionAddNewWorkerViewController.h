#pragma once
// Registers a new maintenance worker for the repair party and project stage of a mission: the
// party's and the stage's names, the worker's name (at most 18 characters) and mobile number
// (11 digits, nothing else taken at the keyboard), and save. Save is possible only with a full
// number, a name, a stage and a company; a success runs the opener's block, then the screen pops.
// Made from the storyboard "MissonProcess" with the identifier
// "PLMissionAddNewWorkerViewController". Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "ui/base/PLRootBackViewController.h"

class PLMissionAddNewWorkerViewController : public PLRootBackViewController {
 public:
  static constexpr size_t kNameLimit = 18;
  static constexpr size_t kPhoneDigits = 11;
  static constexpr const char* kNoStageText = "项目的分期标识符为空,不能新增";

  PLMissionAddNewWorkerViewController();
  ~PLMissionAddNewWorkerViewController() override;

  // ---- set by the opener ----
  std::string repairID;
  std::string repairName;
  std::string posProductionIds;
  std::string stageId;
  std::string stageName;
  std::string companyId;
  std::function<void()> addSuccess;

  ui::Label& repairNameLab() const { return *repairNameLab_; }
  ui::Label& projectNameLab() const { return *projectNameLab_; }
  ui::TextField& nameTF() const { return *nameTF_; }
  ui::TextField& phoneTF() const { return *phoneTF_; }
  ui::Button& buttonSaved() const { return *buttonSaved_; }

  // The keystroke rules of the two fields: whether the edit may happen; when the field should
  // read something else instead, `instead` gets it (the edit itself is then refused).
  static bool nameShouldChange(const std::string& current, os::Range range,
                               const std::string& replacement, std::optional<std::string>& instead);
  static bool phoneShouldChange(const std::string& current, const std::string& replacement,
                                std::optional<std::string>& instead);

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  // Re-evaluates whether save is possible.
  void textFieldDidChange();
  void submitNewWorker();

 private:
  class FieldsDelegate;

  std::shared_ptr<ui::Label> repairNameLab_;
  std::shared_ptr<ui::Label> projectNameLab_;
  std::shared_ptr<ui::TextField> nameTF_;
  std::shared_ptr<ui::TextField> phoneTF_;
  std::shared_ptr<ui::Button> buttonSaved_;
  std::shared_ptr<FieldsDelegate> fieldsDelegate_;
  bool editsWired_ = false;
};
