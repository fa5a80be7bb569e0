#pragma once
// A full-screen champion announcement: the first-tier ranking card over a dimmed backdrop, with a
// white text of up to two lines near the card's foot that the presenter sets. It covers the main
// screen whatever frame it is made with; the first touch anywhere on it removes it. Main thread
// only.
#include <memory>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

class PLChampionRankingAlertView : public ui::View {
 public:
  explicit PLChampionRankingAlertView(const ui::Rect& frame = {});

  ui::ImageView& bgImgView() const { return *bgImgView_; }
  ui::Label& alertInfoLab() const { return *alertInfoLab_; }

  // On top of the key window; nothing without one.
  void show();
  void touchesBegan(const ui::Touches& touches, const ui::Event& event) override;

 private:
  std::shared_ptr<ui::ImageView> bgImgView_;
  std::shared_ptr<ui::Label> alertInfoLab_;
};
