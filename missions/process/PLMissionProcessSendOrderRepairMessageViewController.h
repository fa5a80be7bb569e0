#pragma once
// The detail of one maintenance notification letter as the mission's dispatch records list it:
// when and to whom it was created, its number, state, sending time, creator and builder contact,
// its recipients and copy-to, and an attachment row that opens the rendered letter without
// buttons. The resend button opens the send screen in resend mode when the user may act on the
// letter; otherwise it shows the opener's explanation. The opener sets model, isMineAndOpen and
// toastSting before it pushes the screen. Made from the storyboard "MissionDetail" with the
// identifier "PLMissionProcessSendOrderRepairMessageViewController". Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "missions/detail/records/PLMissionActionSendOrderBuilderModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "ui/base/PLRootBackViewController.h"

// One name and value row of the letter detail; only the attachment row shows its arrow.
class PLMissionDetailSendOrderMessageTableViewCell : public ui::TableViewCell {
 public:
  PLMissionDetailSendOrderMessageTableViewCell(ui::TableViewCellStyle style,
                                               const std::string& reuseIdentifier);
  ui::Label& nameLabCell() const { return *nameLabCell_; }
  ui::Label& contentDetailLabCell() const { return *contentDetailLabCell_; }
  ui::ImageView& detailImageView() const { return *detailImageView_; }
  // The distance between the value and the cell's trailing edge.
  double cellDetailLayout() const { return cellDetailLayout_; }
  void setCellDetailLayout(double value);
  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::Label> nameLabCell_;
  std::shared_ptr<ui::Label> contentDetailLabCell_;
  std::shared_ptr<ui::ImageView> detailImageView_;
  double cellDetailLayout_ = 15;
};

// The footer under each section: a grey hairline at its top, inset from both sides.
class PLMissionProcessSendOrderRepairFooterView : public ui::TableViewHeaderFooterView {
 public:
  explicit PLMissionProcessSendOrderRepairFooterView(std::string reuseIdentifier);
  ui::View& footerLineView() const { return *footerLineView_; }
  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::View> footerLineView_;
};

class PLMissionProcessSendOrderRepairMessageViewController : public PLRootBackViewController,
                                                             public ui::TableViewDataSource,
                                                             public ui::TableViewDelegate {
 public:
  using Texts = std::vector<std::vector<std::string>>;

  PLMissionProcessSendOrderRepairMessageViewController();
  ~PLMissionProcessSendOrderRepairMessageViewController() override;

  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  ui::Button& resendButton() const { return *resendButton_; }
  const Texts& nameArrary() const { return nameArrary_; }
  const Texts& contentArrary() const { return contentArrary_; }
  bool isMineAndOpen() const { return isMineAndOpen_; }
  void setIsMineAndOpen(bool value) { isMineAndOpen_ = value; }
  const std::string& toastSting() const { return toastSting_; }
  void setToastSting(const std::string& value) { toastSting_ = value; }
  const std::shared_ptr<PLMissionActionSendOrderBuilderModel>& model() const { return model_; }
  // Builds the row values from the record and reloads the list.
  void setModel(std::shared_ptr<PLMissionActionSendOrderBuilderModel> model);

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidLayoutSubviews() override;

  // ---- reactions ----
  void toSendLetterAgain(ui::Button& sender);

  int64_t numberOfSectionsInTableView(ui::TableView& tableView) override;
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForFooterInSection(ui::TableView& tableView,
                                                 int64_t section) override;
  std::shared_ptr<ui::View> viewForFooterInSection(ui::TableView& tableView,
                                                   int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  static bool isAttachment(const ui::IndexPath& indexPath);

  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::Button> resendButton_;
  Texts nameArrary_;
  Texts contentArrary_;
  bool isMineAndOpen_ = false;
  std::string toastSting_;
  std::shared_ptr<PLMissionActionSendOrderBuilderModel> model_;
};
