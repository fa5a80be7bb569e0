#pragma once
// The recheck result entry, for both decisions (type 0 not passed, 1 passed): an optional remark
// of at most 300 characters and optional photos. "提交" hands them to the delegate, which sends
// them; the entry stays on screen meanwhile. Built in code; the opener sets houseInformationStr,
// type and delegate before pushing it. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/ScrollView.h"
#include "rectification/PLRecheckOpinionDelegate.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/photos/PLhandleImageView.h"
#include "ui/text/PLTextView.h"

class PLRecheckNotPassViewController : public PLRootBackViewController {
 public:
  PLRecheckNotPassViewController();
  ~PLRecheckNotPassViewController() override;

  std::uint64_t type = 0;
  std::weak_ptr<PLRecheckOpinionDelegate> delegate;
  // The room, printed into the photos' watermark.
  std::optional<std::string> houseInformationStr;

  // Created on first use.
  const std::shared_ptr<ui::ScrollView>& scrollView();
  const std::shared_ptr<PLTextView>& textView();
  const std::shared_ptr<PLhandleImageView>& recheckImageView();
  const std::shared_ptr<ui::Button>& subButton();

  void viewDidLoad() override;
  void initUI();
  void submitClick();
  void plTextViewHeightChanged(double height);

 private:
  std::shared_ptr<ui::ScrollView> scrollView_;
  std::shared_ptr<PLTextView> textView_;
  std::shared_ptr<PLhandleImageView> recheckImageView_;
  std::shared_ptr<ui::Button> subButton_;
  std::shared_ptr<PLTextViewDelegate> textDelegate_;
  ui::ConstraintPtr textHeight_;
  ui::ConstraintPtr imageHeight_;
};
