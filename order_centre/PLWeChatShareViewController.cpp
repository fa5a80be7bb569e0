/*
 * Puts the ranking card on screen, fills it and passes the drawn picture to the share manager.
 * viewDidLoad creates the card first, because the three setters after it write straight into it.
 * The head image is fetched by path or chosen by the user's role, while the tier images and the
 * texts come from the place and score list. A tap returns through the card's callback to
 * shareToWeChat, which encodes the picture and hands it on.
 */
#include "order_centre/PLWeChatShareViewController.h"

#include <optional>
#include <string>

#include "foundation/device/PLShareServerManager.h"
#include "foundation/media/PLImage.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/storage_client/PLMissionOSSHandle.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "ui/base/PLLocalizedText.h"

namespace {

os::RegisterClass<PLWeChatShareViewController> PLWeChatShareViewControllerRegistration(
    "PLWeChatShareViewController");

struct PLWeChatShareTier {
  const char* background;
  const char* badge;
};

// The bounds are inclusive: place 3 gets the first tier, 4 and 10 the second, 11 the third. There
// is no lower bound, so the 0 that setTierImages uses for an empty list gets the first tier too.
PLWeChatShareTier pLWeChatShareTierOf(int64_t place) {
  if (place <= 3) return {"pl_wechat_bg_dragtiger_1", "pl_share_box_top_1"};
  if (place <= 10) return {"pl_wechat_bg_dragtiger_2", "pl_share_box_top_2"};
  return {"pl_wechat_bg_dragtiger_3", "pl_share_box_top_3"};
}

// The whole role text is compared, so several codes together fall to the last row.
const char* pLWeChatShareRoleHead(const std::string& permission) {
  if (permission == "AP01") return "pl_user_header_engineer";
  if (permission == "AP02" || permission == "AP07") return "pl_user_header_builder";
  if (permission == "AP06") return "pl_user_header_client";
  return "pl_user_header_admin";
}

}  // namespace

void PLWeChatShareViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle(PLLocalizedText("pl_home_common_function_ranking_name"));

  prewShareView_ = std::make_shared<PLShareInformationPreweView>(view()->bounds());
  // This controller owns the card and the card keeps the callback, so a strong capture would form
  // a cycle and neither would be freed.
  std::weak_ptr<PLWeChatShareViewController> weak = weakSelf<PLWeChatShareViewController>();
  prewShareView_->setDidSelectShareIndex([weak](int64_t index, const ui::ImagePtr& image) {
    if (auto self = weak.lock()) self->shareToWeChat(index, image);
  });
  view()->addSubview(prewShareView_);
  prewShareView_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.edges().equalTo(*view()); });

  setHeadImage();
  setTierImages();
  setTexts();
}

void PLWeChatShareViewController::setHeadImage() {
  auto user = PLSingleton::shareInstance().user();
  // When a path is set, the role picture is not used: the head stays without an image until the
  // download delivers, and a failed download leaves it so. The callback holds the card weakly, as
  // the screen may be gone by then.
  if (user && user->headImg) {
    std::weak_ptr<PLShareInformationPreweView> weakView = prewShareView_;
    PLMissionOSSHandle::downloadMissionImageFromOSSByPath(
        {*user->headImg},
        [weakView](const std::vector<ui::ImagePtr>& images) {
          auto card = weakView.lock();
          if (!card) return;
          card->userHeaderImgView().setImage(images.empty() ? nullptr : images.front());
        },
        [](const std::optional<std::string>&) {});
    return;
  }
  // Without a user the role matches no code, which selects the admin picture.
  const std::string permission = user ? user->permission() : std::string();
  prewShareView_->userHeaderImgView().setImage(ui::Image::named(pLWeChatShareRoleHead(permission)));
}

void PLWeChatShareViewController::setTierImages() {
  const int64_t place = wechatArrary_.empty() ? 0 : wechatArrary_.front();
  const PLWeChatShareTier tier = pLWeChatShareTierOf(place);
  prewShareView_->bgImgView().setImage(ui::Image::named(tier.background));
  prewShareView_->userRankImgView().setImage(ui::Image::named(tier.badge));
}

void PLWeChatShareViewController::setTexts() {
  const std::string place = wechatArrary_.empty() ? "" : os::format("%@", wechatArrary_.front());
  const std::string score = wechatArrary_.empty() ? "" : os::format("%@", wechatArrary_.back());
  prewShareView_->rankUserLab().setText(os::format("第%@名", place));
  prewShareView_->userPlaceLab().setText(os::format("%@", place));
  // The tip comes from the strings table and is used as a format, as the text lays it out.
  prewShareView_->rankInformationLab().setText(
      os::format(PLLocalizedText("pl_home_ranking_list_title_tip") + "\n%@分！", score));
}

void PLWeChatShareViewController::shareToWeChat(int64_t index, const ui::ImagePtr& image) {
  OS_ASSERT_MAIN_THREAD();
  // A null picture becomes empty data, so the one test below covers it together with a failed
  // encoding.
  os::Data jpeg = image ? PLImage::jpegData(*image, 1.0) : os::Data();
  // An empty card (no background image) has nothing to send.
  if (jpeg.empty()) return;
  auto manager = std::make_shared<PLShareServerManager>();
  PLShareManageModel content;
  content.title = ".....";
  content.descriptionStr = PLLocalizedText("pl_home_ranking_share_content");
  content.imgShare = std::move(jpeg);
  manager->share(PLShareServerManager::Image, index == 0 ? 0 : 1, content, [](int) {});
}
