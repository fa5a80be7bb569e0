#pragma once
// The image editor: free-hand strokes in one of two colours over a photo, movable text labels
// edited in the input bar above the keyboard, undo (labels first, then strokes) and save, which
// hands back a snapshot of what lies within the drawing surface's frame. Its layout comes from
// the interface file "PLEditImageViewController". The creator sets originnalImage and
// resultImage, then pushes it. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/NotificationCenter.h"
#include "platform/os/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Label.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/capture/PLDrawImageLabView.h"
#include "ui/capture/PLImageDrawer.h"
#include "ui/text/PLTextInputKeyboardView.h"

class PLEditImageViewController : public PLRootBackViewController {
 public:
  // The images (nothing when the editor was left without saving), a second value the editor
  // leaves empty, and whether the images come from saving.
  using ResultBlock = std::function<void(const std::optional<std::vector<ui::ImagePtr>>& images,
                                         const os::Value& other, bool saved)>;

  PLEditImageViewController();
  ~PLEditImageViewController() override;

  const os::Data& originnalImage() const { return originnalImage_; }
  void setOriginnalImage(os::Data data) { originnalImage_ = std::move(data); }
  void setResultImage(ResultBlock block) { resultImage_ = std::move(block); }
  void setHouseInformationStr(std::optional<std::string> text) {
    houseInformationStr_ = std::move(text);
  }
  void setRemarkStr(std::optional<std::string> text) { remarkStr_ = std::move(text); }
  bool editMenuHidden() const { return editMenuHidden_; }
  void setEditMenuHidden(bool hidden) { editMenuHidden_ = hidden; }

  void loadView() override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  // Actions of the interface file.
  void addTextLab();
  void lastNextStep();
  void selectColorAction(const ui::View& sender);
  void backViewOrSaveImage(const ui::View& sender);
  void popWhereFrom() override;

  // Outlets.
  PLImageDrawer* imageDrawer() const { return imageDrawer_.get(); }
  ui::Button* redButton() const { return redButton_.get(); }
  ui::Button* blueButton() const { return blueButton_.get(); }
  ui::View* menuView() const { return menuView_.get(); }
  ui::Label* remarkLab() const { return remarkLab_.get(); }
  PLTextInputKeyboardView* textKeyBoardView();
  PLDrawImageLabView* tapItemLab() const { return tapItemLab_.get(); }
  const std::vector<std::shared_ptr<PLDrawImageLabView>>& labItemsArrary() const {
    return labItemsArrary_;
  }

 private:
  void fitPhoto();
  void applyColour(bool first);
  void placeLabel(PLDrawImageLabView& label);
  void moveLabel(PLDrawImageLabView& label, ui::PanGestureRecognizer& pan);
  void editLabel(PLDrawImageLabView& label);
  void closeLabel(PLDrawImageLabView& label);
  void confirmLabel();
  void keyboardWillShow(const os::Notification& note);
  void keyboardWillHide();
  void placeBar();

  os::Data originnalImage_;
  ResultBlock resultImage_;
  std::optional<std::string> houseInformationStr_;
  std::optional<std::string> remarkStr_;
  bool editMenuHidden_ = false;

  std::shared_ptr<PLImageDrawer> imageDrawer_;
  std::shared_ptr<ui::Button> redButton_;
  std::shared_ptr<ui::Button> blueButton_;
  std::shared_ptr<ui::View> menuView_;
  std::shared_ptr<ui::Label> remarkLab_;
  ui::ConstraintPtr drawImageHeight_;
  ui::ConstraintPtr drawImageTop_;
  std::shared_ptr<PLTextInputKeyboardView> textKeyBoardView_;
  // How far the bar's bottom lies below the view's bottom (negative: above it).
  double barBelow_ = 40;
  std::shared_ptr<PLDrawImageLabView> tapItemLab_;
  std::vector<std::shared_ptr<PLDrawImageLabView>> labItemsArrary_;
  os::ObserverBag keyboard_;
};
