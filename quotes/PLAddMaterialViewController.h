#pragma once
// The form of one material of a quote: name, brand, specification, quantity and, under
// labour-only pricing (the signed-in user's anjuType when the form is built), the tax-inclusive
// total. The first row opens the material library search, whose pick fills name, brand and
// specification and keeps the library record (its id and category). "确定" asks for every field,
// writes them into the record, hands it to the delegate and pops; "取消" pops. The opener sets
// the delegate and pushes it. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "quotes/PLSearchMaterialViewController.h"
#include "quotes/PLSubMaterialModel.h"
#include "ui/base/PLRootBackViewController.h"

class PLAddMaterialViewControllerDelegate {
 public:
  virtual ~PLAddMaterialViewControllerDelegate() = default;
  virtual void addMaterialModel(std::shared_ptr<PLSubMaterialModel> model) = 0;
};

class PLAddMaterialViewController : public PLRootBackViewController,
                                    public PLSearchMaterialViewControllerDelegate,
                                    public ui::TextFieldDelegate {
 public:
  std::weak_ptr<PLAddMaterialViewControllerDelegate> delegate;

  PLAddMaterialViewController();
  ~PLAddMaterialViewController() override;

  const std::vector<std::shared_ptr<ui::TextField>>& textFieldArray() const {
    return textFieldArray_;
  }
  // The record being built; an empty one until the search hands one over.
  const std::shared_ptr<PLSubMaterialModel>& materialModel();

  void viewDidLoad() override;

  // Opens the material library search.
  void tapView();
  // Tag 0 cancels, tag 1 confirms.
  void buttonClick(ui::Button& sender);
  void selectMaterialModel(std::shared_ptr<PLSubMaterialModel> model) override;
  bool shouldChangeCharactersInRange(ui::TextField& textField, os::Range range,
                                     const std::string& replacement) override;

 private:
  void setupUI();
  void confirm();
  std::vector<std::string> captions() const;

  std::vector<std::shared_ptr<ui::TextField>> textFieldArray_;
  std::shared_ptr<PLSubMaterialModel> materialModel_;
};
