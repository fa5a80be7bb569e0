#pragma once
// One organisation of the organisation switch: its name, its role names one per line below, and
// "启用中" at the right when it is the current one (recognised by name). Sizes itself to its
// text. Reuse identifier: the class name; no selection highlight. Main thread only.
#include <memory>
#include <optional>

#include "foundation/session/PLUserModel.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLSwitchIdentityTableViewCell : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "PLSwitchIdentityTableViewCell";

  PLSwitchIdentityTableViewCell();

  const std::optional<PLUserCompanyModel>& model() const { return model_; }
  // Fills the three labels from the organisation; every label is set, so a reused row keeps
  // nothing of the organisation it showed before.
  void setModel(const PLUserCompanyModel& model);

  ui::Label& titleLab() const { return *titleLab_; }
  ui::Label& nameLab() const { return *nameLab_; }
  ui::Label& onLab() const { return *onLab_; }

  void layoutSubviews() override;
  double heightForWidth(double width) override;

 private:
  void initialUI();

  std::optional<PLUserCompanyModel> model_;
  std::shared_ptr<ui::Label> titleLab_;
  std::shared_ptr<ui::Label> nameLab_;
  std::shared_ptr<ui::Label> onLab_;
};
