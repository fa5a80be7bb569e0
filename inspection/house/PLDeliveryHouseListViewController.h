#pragma once
// The form of the delivery screen, embedded by segue "receiveInfo": customer and room, the three
// meter readings, the keys kept, the signature and a remark, as a fixed table of seven rows. The
// form always starts empty. Made from the storyboard "Main". Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "inspection/house/PLDeliveryKeysPopView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "storage/db/house/PLRealRoomModel.h"
#include "storage/db/house/PLReceptioninfoModel.h"
#include "ui/base/PLRootTableBackViewController.h"
#include "ui/text/PLTextView.h"

class PLDeliveryHouseListViewController : public PLRootTableBackViewController,
                                          public PLTextViewDelegate {
 public:
  static constexpr long kElecTag = 101;
  static constexpr long kWaterTag = 102;
  static constexpr long kGasTag = 103;
  // Where the meter inputs start in their row, below their captions.
  static constexpr double kMeterInputTop = 40;

  std::shared_ptr<PLRealRoomModel> relRoomModel;
  std::shared_ptr<PLDeliveryModel> deliveryModel;

  ui::Label& personNameLb() const { return *personNameLb_; }
  ui::Label& personNameLabell() const { return *personNameLabell_; }
  ui::Label& phoneLabel() const { return *phoneLabel_; }
  ui::Label& titlePhoneLabel() const { return *titlePhoneLabel_; }
  ui::Label& propertyLabel() const { return *propertyLabel_; }
  ui::Label& timeLabel() const { return *timeLabel_; }
  ui::Label& titleTimeLabel() const { return *titleTimeLabel_; }
  PLTextView& elecMarkTextField() const { return *elecMarkTextField_; }
  PLTextView& waterMarkTextField() const { return *waterMarkTextField_; }
  PLTextView& gasMarkTextField() const { return *gasMarkTextField_; }
  ui::Label& keyLabel() const { return *keyLabel_; }
  PLTextView& textView() const { return *textView_; }
  ui::ImageView& signImageView() const { return *signImageView_; }
  std::int64_t lastIndex() const { return lastIndex_; }
  double rightHeight() const { return rightHeight_; }
  const std::shared_ptr<PLDeliveryKeysPopView>& keysPopView() const { return keysPopView_; }

  void viewDidLoad() override;
  void plTextViewHeightChanged_(double height, long tag);
  double getMaxHeight() const;
  // The remark row: as tall as its text area and counter need, 124 at least.
  double remarkRowHeight() const;

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  void buildRows();
  void setTextViews();
  void fillInfo();
  void layoutInfoRow();

  std::vector<std::shared_ptr<ui::TableViewCell>> rows_;
  std::shared_ptr<ui::Label> titlePropertyLabel_, personNameLabell_, titlePhoneLabel_,
      titleTimeLabel_, personNameLb_, phoneLabel_, propertyLabel_, timeLabel_, keyLabel_;
  std::shared_ptr<PLTextView> elecMarkTextField_, waterMarkTextField_, gasMarkTextField_, textView_;
  std::shared_ptr<ui::ImageView> signImageView_;
  std::shared_ptr<PLDeliveryKeysPopView> keysPopView_;
  std::int64_t lastIndex_ = 0;
  double elecHeight_ = 112, waterHeight_ = 112, gasHeight_ = 112, rightHeight_ = 112;
  double phoneLabelLeading_ = 20, phoneLabelTrailing_ = 10;
};
