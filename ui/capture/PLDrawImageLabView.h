#pragma once
// A movable text label of the image editor: white text on a rounded dark box with a close button
// at its top-right corner. Created unedited; the editor marks it edited once the user confirms
// a text. Main thread only.
#include <functional>
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

class PLDrawImageLabView : public ui::View {
 public:
  PLDrawImageLabView();

  ui::Label& contentLab() const { return *contentLab_; }
  ui::Button& btnHidde() const { return *btnHidde_; }
  bool hiddenOrShow() const { return hiddenOrShow_; }
  void setHiddenOrShow(bool hidden);
  bool isEdited() const { return isEdited_; }
  void setIsEdited(bool edited) { isEdited_ = edited; }
  void setDidCloseItem(std::function<void(PLDrawImageLabView&)> block) {
    didCloseItem_ = std::move(block);
  }

  // The size the text needs, its width at most `maxWidth`.
  ui::Size fittingSize(double maxWidth) const;
  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::View> backView_;
  std::shared_ptr<ui::Label> contentLab_;
  std::shared_ptr<ui::Button> btnHidde_;
  bool hiddenOrShow_ = false;
  bool isEdited_ = false;
  std::function<void(PLDrawImageLabView&)> didCloseItem_;
};
