#pragma once
// The signature invitation of a check-acceptance batch ("邀请签字"): the developer side's people
// configured for the batch, and a card with the batch's name, delivery date and a QR code of the
// web login page for the batch, which the user shares as a picture through the system's share
// sheet. The opener sets `model`; the page is built once when the view loads. Main thread only.
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "storage/db/cka/PLBatchControl.h"
#include "storage/db/cka/PLCkaBatchInfoModel.h"
#include "ui/base/PLRootBackViewController.h"

class PLShareSignatureViewController : public PLRootBackViewController {
 public:
  std::shared_ptr<PLCkaBatchInfoModel> model;

  const std::shared_ptr<PLBatchControl>& batchinfoControl() const { return batchinfoControl_; }
  const std::shared_ptr<ui::ScrollView>& mainScrollView() const { return mainScrollView_; }
  const std::shared_ptr<ui::View>& codeView() const { return codeView_; }
  // The text the QR code holds.
  const std::string& codeText() const { return codeText_; }

  void viewDidLoad() override;
  void setupUI();
  void shareClick();
  static ui::ImagePtr makeImageWithView(ui::View& view, ui::Size size);

 private:
  std::string managersText();
  std::string engineersText();

  std::shared_ptr<PLBatchControl> batchinfoControl_;
  std::shared_ptr<ui::ScrollView> mainScrollView_;
  std::shared_ptr<ui::Button> shareButton_;
  std::shared_ptr<ui::View> codeView_;
  std::string codeText_;
};
