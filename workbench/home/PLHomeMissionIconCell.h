#pragma once
// The mission tiles of the home pages: about to time out (tag 10), not yet handled (11), customer
// activation (12) and approvals (13), each a counter over a caption. From the interface file of
// its name: loading it shows the approvals tile only to the roles that approve ("AP01", "AP05",
// "AP06" in the user's permission). A tap on a tile goes to the delegate with the tile's tag.
// The engineer home writes the not-handled and approvals counters itself. Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "workbench/home/PLHomeResultCityModel.h"
#include "workbench/home/PLHomeWorkBenchModel.h"

class PLHomeMissionIconDelegate {
 public:
  virtual ~PLHomeMissionIconDelegate() = default;
  // Optional: an unset slot is skipped.
  std::function<void(long tag)> homeMissionIconViewTapClick;
};

class PLHomeMissionIconCell : public ui::TableViewCell {
 public:
  static constexpr const char* kNibName = "PLHomeMissionIconCell";

  PLHomeMissionIconCell();
  ~PLHomeMissionIconCell() override;
  void awakeFromNib() override;
  void layoutSubviews() override;

  void setDelegate(std::weak_ptr<PLHomeMissionIconDelegate> delegate) {
    delegate_ = std::move(delegate);
  }
  // The tiles, in tag order.
  const std::vector<std::shared_ptr<ui::View>>& viewArray() const { return viewArray_; }
  ui::Label& cellOverTimeLab() const { return *cellOverTimeLab_; }
  ui::Label& noActivateLab() const { return *noActivateLab_; }
  ui::Label& cellCustomerLab() const { return *cellCustomerLab_; }
  ui::Label& approveNumLab() const { return *approveNumLab_; }

  const std::shared_ptr<PLHomeWorkBenchModel>& homeWorkBenchModel() const {
    return homeWorkBenchModel_;
  }
  // nullptr changes nothing; otherwise the about-to-time-out and activation counters.
  void setHomeWorkBenchModel(std::shared_ptr<PLHomeWorkBenchModel> model);
  const std::shared_ptr<PLHomeResultCityModel>& cityModel() const { return cityModel_; }
  // nullptr changes nothing; otherwise three counters, "0" for an empty one.
  void setCityModel(std::shared_ptr<PLHomeResultCityModel> model);

  // A tile was tapped.
  void tapClick(const ui::View& tile);

 private:
  std::weak_ptr<PLHomeMissionIconDelegate> delegate_;
  std::vector<std::shared_ptr<ui::View>> viewArray_;
  std::shared_ptr<ui::View> cardView_;
  std::shared_ptr<ui::Label> cellOverTimeLab_;
  std::shared_ptr<ui::Label> noActivateLab_;
  std::shared_ptr<ui::Label> cellCustomerLab_;
  std::shared_ptr<ui::Label> approveNumLab_;
  std::shared_ptr<PLHomeWorkBenchModel> homeWorkBenchModel_;
  std::shared_ptr<PLHomeResultCityModel> cityModel_;
};
