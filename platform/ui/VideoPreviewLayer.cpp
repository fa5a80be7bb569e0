/*
 * Draws the layer's own contents, then the current scene of the session's first camera over them,
 * scaled by the gravity and clipped to the bounds.
 */
#include "platform/ui/VideoPreviewLayer.h"

#include "platform/ui/GraphicsContext.h"

namespace ui {

void VideoPreviewLayer::drawContents(GraphicsContext& ctx) const {
  Layer::drawContents(ctx);
  if (!session_ || !session_->isRunning()) return;
  for (const auto& input : session_->inputs()) {
    const auto camera = input ? input->device() : nullptr;
    // Inputs without a device are passed over, but the first camera found decides: if it has no
    // scene, later ones are not tried.
    if (!camera) continue;
    const ImagePtr scene = camera->currentScene();
    if (!scene || scene->size().isEmpty()) return;
    // Any unrecognized gravity string falls back to aspect fit.
    const ContentMode mode =
        videoGravity_ == kLayerVideoGravityResizeAspectFill ? ContentMode::ScaleAspectFill
        : videoGravity_ == kLayerVideoGravityResize         ? ContentMode::ScaleToFill
                                                            : ContentMode::ScaleAspectFit;
    // A filled picture is cut at the layer's edges, as the camera's picture is.
    ctx.saveState();
    ctx.clipToRect(bounds());
    ctx.drawImage(*scene, rectForContentMode(mode, scene->size(), bounds()));
    ctx.restoreState();
    return;
  }
}

}  // namespace ui
