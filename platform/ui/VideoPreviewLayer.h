#pragma once
// The live picture of a capture session: while the session runs, what the lens of its camera sees
// (the device's scene, placed by the gravity); black otherwise. Main thread only.
#include <memory>
#include <string>

#include "platform/device/Capture.h"
#include "platform/ui/Layer.h"

namespace ui {

inline constexpr const char* kLayerVideoGravityResizeAspect = "AVLayerVideoGravityResizeAspect";
inline constexpr const char* kLayerVideoGravityResizeAspectFill =
    "AVLayerVideoGravityResizeAspectFill";
inline constexpr const char* kLayerVideoGravityResize = "AVLayerVideoGravityResize";

class VideoPreviewLayer final : public Layer {
 public:
  explicit VideoPreviewLayer(std::shared_ptr<os::CaptureSession> session)
      : session_(std::move(session)) {
    setBackgroundColor(Color::black());
  }
  static std::shared_ptr<VideoPreviewLayer> make(std::shared_ptr<os::CaptureSession> session) {
    return std::make_shared<VideoPreviewLayer>(std::move(session));
  }
  const std::shared_ptr<os::CaptureSession>& session() const { return session_; }
  const std::string& videoGravity() const { return videoGravity_; }
  void setVideoGravity(std::string gravity) { videoGravity_ = std::move(gravity); }

 protected:
  void drawContents(GraphicsContext& ctx) const override;

 private:
  std::shared_ptr<os::CaptureSession> session_;
  std::string videoGravity_ = kLayerVideoGravityResizeAspect;
};

}  // namespace ui
