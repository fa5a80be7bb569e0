#pragma once
// The empty-state and request-failure placeholder: an image over a grey two-line text, 200 x 150,
// centred in the view. Setting a retry block turns it into the failure state; a tap on the
// placeholder then runs the block. Main thread only.
#include <functional>
#include <memory>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

class PLNoContentInfromationView : public ui::View {
 public:
  explicit PLNoContentInfromationView(const ui::Rect& frame = ui::Rect());
  ~PLNoContentInfromationView() override;

  std::shared_ptr<ui::ImageView> noContentImgView() const { return noContentImgView_; }
  void setNoContentImgView(std::shared_ptr<ui::ImageView> view) {
    noContentImgView_ = std::move(view);
  }
  std::shared_ptr<ui::Label> noContentRemark() const { return noContentRemark_; }
  void setNoContentRemark(std::shared_ptr<ui::Label> label) { noContentRemark_ = std::move(label); }

  const std::function<void()>& clicked() const { return clicked_; }
  // Keeps the retry block and shows the failure texts and image.
  void setClicked(std::function<void()> clicked);

  void tapClick(ui::GestureRecognizer& recognizer);

 private:
  std::shared_ptr<ui::ImageView> noContentImgView_;
  std::shared_ptr<ui::Label> noContentRemark_;
  std::function<void()> clicked_;
};
