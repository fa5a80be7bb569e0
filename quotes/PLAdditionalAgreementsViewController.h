#pragma once
// The form of a work item outside the agreement: name, features, unit and cost parts, and in the
// full form a tax rate picked from 1% to 20%, from which the tax amount and the unit total are
// computed exactly and shown to the fen. Under labour-only pricing (the signed-in user's
// anjuType when the form is built) the short form asks for one labour price instead. Confirming
// ends editing, recomputes, checks the fields and hands a new line (agreementType 1) to the
// delegate, then pops. Makes no requests. The opener sets model, subModel and the delegate, then
// pushes it. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/text/PLDecimal.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "quotes/PLEngineeringModel.h"
#include "quotes/PLSubClassifyModel.h"
#include "quotes/PLSubEngineeringModel.h"
#include "ui/base/PLRootBackViewController.h"

class PLAdditionalAgreementsViewControllerDelegate {
 public:
  virtual ~PLAdditionalAgreementsViewControllerDelegate() = default;
  virtual void addModel(std::shared_ptr<PLSubClassifyModel> model) = 0;
};

class PLAdditionalAgreementsViewController : public PLRootBackViewController {
 public:
  std::shared_ptr<PLEngineeringModel> model;
  std::shared_ptr<PLSubEngineeringModel> subModel;
  std::weak_ptr<PLAdditionalAgreementsViewControllerDelegate> delegate;

  PLAdditionalAgreementsViewController();
  ~PLAdditionalAgreementsViewController() override;

  // The input fields in row order.
  const std::vector<std::shared_ptr<ui::TextField>>& textFieldArray() const {
    return textFieldArray_;
  }
  // Null in the short form.
  ui::TextField* taxesTextField() const { return taxesTextField_.get(); }
  ui::TextField* totalPriceTextField() const { return totalPriceTextField_.get(); }
  ui::TextField* totalAllPriceTextField() const { return totalAllPriceTextField_.get(); }
  // The unit total with tax as last computed, exact; 0 before the first computation.
  const PLDecimal& totoalPrice() const { return totoalPrice_; }
  bool isShortForm() const { return shortForm_; }

  void viewDidLoad() override;
  void touchesBegan(const ui::Touches& touches, const ui::Event& event) override;

  // Opens the tax-rate picker.
  void tapView();
  // Tag 0 resets, tag 1 confirms.
  void buttonClick(ui::Button& sender);
  void keyboardMiss();

 private:
  struct Row {
    const char* label;
    bool editable;
    bool decimal;
    const char* placeholder;
  };
  void setupUI();
  void buildForm();
  void addRow(const Row& row, double y);
  void addBand(const std::string& text, double y);
  // Ends editing and recomputes the tax and the unit total.
  void recompute();
  void calculate();
  void confirm();
  void reset();
  std::string label(size_t field) const;

  bool shortForm_ = false;
  PLDecimal totoalPrice_;
  std::shared_ptr<ui::View> form_;
  std::vector<std::shared_ptr<ui::TextField>> textFieldArray_;
  std::vector<std::string> labels_;
  std::shared_ptr<ui::TextField> taxesTextField_;
  std::shared_ptr<ui::TextField> totalPriceTextField_;
  std::shared_ptr<ui::TextField> totalAllPriceTextField_;
  os::ObserverBag keyboard_;
};
