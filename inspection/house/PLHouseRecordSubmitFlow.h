#pragma once
// The steps the reception, delivery and not-received screens share once the user submits a room
// record: the confirmation pop-up, the queued online status notice, and the offer to upload the
// batch at once through the batch list further down the navigation stack. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/PopupPresenter.h"
#include "platform/ui/ViewController.h"

namespace PLHouseRecordSubmitFlow {

// Status notice kinds of the pending online queues.
constexpr std::int64_t kDeliveryKind = 0;
constexpr std::int64_t kReceptionKind = 1;
// Shown for a signature that cannot be loaded.
constexpr const char* kSignPlaceholder = "占位图";

// Asks `text` in a small pop-up. With `isNeedChangeBtnTitle` the buttons read "回去填写" and
// "继续提交"; otherwise they keep "取消" and the confirm text. `confirmed` runs after the pop-up
// closed on a confirming tap. The presenter is returned so the screen can keep and test it.
std::shared_ptr<ui::PopupPresenter> popTipViewWithString(const std::string& text,
                                                         bool isNeedChangeBtnTitle,
                                                         std::function<void()> confirmed);

// Queues an online status notice ("doing" or "finish") of the record `id` (0 without a record)
// with the current time in milliseconds.
void queueStatusRecord(std::int64_t kind, const std::string& action, std::int64_t id);

// On "4G" or "wifi" offers to upload at once (confirm runs uploadReason, cancel goes back one
// screen); on any other network goes back one screen at once. The screen is held weakly.
std::shared_ptr<ui::PopupPresenter> promotToUpload(const std::weak_ptr<ui::ViewController>& screen);

// Hands the current batch to the batch list on the screen's navigation stack, which re-sends the
// waiting notices and starts the batch's sync, then goes back one screen. Without a batch list
// nothing happens.
void uploadReason(ui::ViewController& screen);

// The signature stored under an object key: the user's file when it is there, else downloaded.
// A refused key, a failed download or a credential failure gives the placeholder "占位图"
// (a refused key reads and downloads nothing). Answers on the main queue, or at once for a file.
void loadSignImage(const std::string& key, std::function<void(const ui::ImagePtr& image)> done);

// Presents the signature pad ("Main" / "PLSignatureNavigationController") full screen; the
// signed image goes to `done`.
void presentSignaturePad(ui::ViewController& from, std::function<void(const ui::ImagePtr&)> done);

// "new/houseInspection/sign/" + a new UUID of 32 hexadecimal digits + ".png".
std::string newSignKey();

}  // namespace PLHouseRecordSubmitFlow
