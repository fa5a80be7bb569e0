#pragma once
// The ranking share card and its two share buttons. The owner fills the card's images and texts;
// a tap on a button draws the share picture anew from them, at the card background's full
// resolution, and hands it on with the button's index (0 friends, 1 moments). Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

class PLShareInformationPreweView : public ui::View {
 public:
  using ShareIndexBlock = std::function<void(int64_t index, const ui::ImagePtr& image)>;

  explicit PLShareInformationPreweView(const ui::Rect& frame);

  const ShareIndexBlock& didSelectShareIndex() const { return didSelectShareIndex_; }
  void setDidSelectShareIndex(ShareIndexBlock block) { didSelectShareIndex_ = std::move(block); }

  ui::ImageView& bgImgView() const { return *bgImgView_; }
  ui::ImageView& userHeaderImgView() const { return *userHeaderImgView_; }
  ui::ImageView& userRankImgView() const { return *userRankImgView_; }
  ui::Label& userPlaceLab() const { return *userPlaceLab_; }
  ui::Label& rankUserLab() const { return *rankUserLab_; }
  ui::Label& rankInformationLab() const { return *rankInformationLab_; }
  ui::ImageView& bottomBgLab() const { return *bottomBgLab_; }
  ui::Label& circleLab() const { return *circleLab_; }
  ui::Label& lineBotomLab() const { return *lineBotomLab_; }

  void layoutSubviews() override;
  // The share buttons' action: draws the picture, then calls back with the tag minus 5.
  void btnDidSelectIndexWithSender(ui::Button& sender);
  // The card drawn at the background's pixel size times the screen's scale; an empty (0 x 0)
  // image when the background has no image. A label without text draws nothing.
  ui::ImagePtr drawShareImage() const;

 private:
  void buildCard();
  void buildShareButtons();
  std::shared_ptr<ui::Button> shareButton(long tag, const char* image, ui::Label& caption);

  ShareIndexBlock didSelectShareIndex_;
  std::shared_ptr<ui::ImageView> bgImgView_;
  std::shared_ptr<ui::ImageView> userHeaderImgView_;
  std::shared_ptr<ui::ImageView> userRankImgView_;
  std::shared_ptr<ui::Label> userPlaceLab_;
  std::shared_ptr<ui::Label> rankUserLab_;
  std::shared_ptr<ui::Label> rankInformationLab_;
  std::shared_ptr<ui::ImageView> bottomBgLab_;
  std::shared_ptr<ui::Label> circleLab_;
  std::shared_ptr<ui::Label> lineBotomLab_;
};
