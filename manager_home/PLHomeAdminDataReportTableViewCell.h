#pragma once
// "数据报表", the manager home's data-report row: a card whose top band holds a pill with the
// current city or company and a "更多数据" link, and below it the households under the two- and
// five-year warranties. Taps on the pill (101) and on the link's corner (102) go to the delegate;
// the home fills the name and the figures each time it configures the row. Built in code only.
// Main thread only.
#include <cstdint>
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "workbench/home/PLHomeDataReportModel.h"

class PLHomeAdminDataReportTableViewCellDelegate {
 public:
  virtual ~PLHomeAdminDataReportTableViewCellDelegate() = default;
  // 101 the city pill, 102 the "更多数据" link.
  virtual void dataReportCellDidClick(int64_t tag) = 0;
};

class PLHomeAdminDataReportTableViewCell : public ui::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "PLHomeDataReportCell";
  static constexpr int64_t kCityTag = 101;
  static constexpr int64_t kMoreTag = 102;
  // The tags of the two value labels inside the card.
  static constexpr long kTwoYearsValueTag = 1;
  static constexpr long kFiveYearsValueTag = 2;

  PLHomeAdminDataReportTableViewCell();
  explicit PLHomeAdminDataReportTableViewCell(ui::TableViewCellStyle style,
                                              const std::string& reuseIdentifier = "");
  ~PLHomeAdminDataReportTableViewCell() override;

  std::weak_ptr<PLHomeAdminDataReportTableViewCellDelegate> delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<PLHomeAdminDataReportTableViewCellDelegate> delegate) {
    delegate_ = std::move(delegate);
  }
  ui::Label& cityNameLab() const { return *cityNameLab_; }
  ui::View& backgroundShadowView() const { return *backgroundShadowView_; }
  ui::View& cityBackgroundView() const { return *cityBackgroundView_; }
  ui::Label& titleNameLab() const { return *titleNameLab_; }

  // Shows the two figures of the model (an absent one as ""); no model changes nothing.
  void updateData(const std::shared_ptr<PLHomeDataReportModel>& model);
  // The actions of the link's corner and of the pill.
  void moreInformation();
  void citySelect();

  void layoutSubviews() override;

 private:
  void build();
  void report(int64_t tag);

  std::weak_ptr<PLHomeAdminDataReportTableViewCellDelegate> delegate_;
  std::shared_ptr<ui::Label> titleNameLab_;
  std::shared_ptr<ui::View> backgroundShadowView_;
  std::shared_ptr<ui::View> cityBackgroundView_;
  std::shared_ptr<ui::ImageView> cityIconImageView_;
  std::shared_ptr<ui::Label> cityNameLab_;
  std::shared_ptr<ui::Button> cityButton_;
  std::shared_ptr<ui::ImageView> moreArrow_;
  std::shared_ptr<ui::Label> moreLab_;
  std::shared_ptr<ui::Button> moreButton_;
  std::shared_ptr<ui::View> verticalLine_;
  std::shared_ptr<ui::Label> twoYearsNameLab_;
  std::shared_ptr<ui::Label> fiveYearsNameLab_;
  std::shared_ptr<ui::Label> twoYearsValueLab_;
  std::shared_ptr<ui::Label> fiveYearsValueLab_;
};
