#pragma once
// The share screen of the engineer's own ranking: the ranking card (PLShareInformationPreweView)
// filled from the place and score the opener hands over and from the signed-in user, with two
// buttons that send the drawn card as an image to a chat (scene 0) or the timeline (scene 1).
// It reads the place and score once, when its view loads; only the head image may arrive later.
// Registered in the class registry as "PLWeChatShareViewController" (made by name it starts as
// when made in code). Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "order_centre/PLShareInformationPreweView.h"
#include "platform/ui/Image.h"
#include "ui/base/PLRootBackViewController.h"

class PLWeChatShareViewController : public PLRootBackViewController {
 public:
  // Place first, score last; an empty list stands for none handed over.
  const std::vector<int64_t>& wechatArrary() const { return wechatArrary_; }
  void setWechatArrary(std::vector<int64_t> values) { wechatArrary_ = std::move(values); }
  const std::shared_ptr<PLShareInformationPreweView>& prewShareView() const {
    return prewShareView_;
  }

  void viewDidLoad() override;
  // Sends the picture as an image: scene 0 for index 0, else scene 1. A picture that cannot be
  // encoded as JPEG sends nothing.
  void shareToWeChat(int64_t index, const ui::ImagePtr& image);

 private:
  void setHeadImage();
  void setTierImages();
  void setTexts();

  std::vector<int64_t> wechatArrary_;
  std::shared_ptr<PLShareInformationPreweView> prewShareView_;
};
