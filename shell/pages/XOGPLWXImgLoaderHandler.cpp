#include "shell/pages/XOGPLWXImgLoaderHandler.h"

#include "platform/device/RemoteImageLoader.h"
#include "platform/os/MainQueue.h"

namespace {

class LoadOperation final : public os::ScriptImageOperation {
 public:
  explicit LoadOperation(std::shared_ptr<os::RemoteImageLoader::Operation> op)
      : op_(std::move(op)) {}
  void cancel() override {
    if (op_) op_->cancel();
  }

 private:
  std::shared_ptr<os::RemoteImageLoader::Operation> op_;
};

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::shared_ptr<os::ScriptImageOperation> XOGPLWXImgLoaderHandler::downloadImageWithURL(
    const std::string& url, const ui::Rect& imageFrame, const os::Value& userInfo,
    os::ScriptImageCompletion completed) {
  OS_ASSERT_MAIN_THREAD();
  (void)imageFrame;
  (void)userInfo;
  const std::string address = url.rfind("//", 0) == 0 ? "http:" + url : url;
  auto op = os::RemoteImageLoader::shared().loadImage(
      address,
      [url, address, completed](const std::shared_ptr<ui::Image>& image, const os::Data& data,
                                const std::optional<os::UrlError>& error, bool finished) {
        if (!completed) return;
        os::ScriptImage result;
        if (endsWith(url, "gif")) {
          if (!data.empty())
            result.animated = os::AnimatedImage::fromGIFData(data);
          else if (auto cached = os::RemoteImageLoader::shared().cachedData(address))
            result.animated = os::AnimatedImage::fromGIFData(*cached);
        } else {
          result.still = image;
        }
        completed(result, error, finished);
      });
  return std::make_shared<LoadOperation>(std::move(op));
}
