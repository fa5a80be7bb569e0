/*
 * Drives the message composer by calling finish in the user's place and reads back what a delegate
 * recorded. A second test turns the process-wide text messaging setting off and checks that a
 * process reset turns it on again.
 */
#include "platform/ui/MessageComposeViewController.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/os/Process.h"
#include "tests/support/platform/TestFixture.h"

namespace {

using MessageComposeViewControllerTest = TestFixture;

struct Listener : ui::MessageComposeViewControllerDelegate {
  void messageComposeViewControllerDidFinishWithResult(ui::MessageComposeViewController& c,
                                                       ui::MessageComposeResult result) override {
    results.push_back(result);
    // Read from the composer inside the callback, which shows that the message can still be read
    // from the composer while the delegate is being told the result.
    recipients = c.recipients();
  }
  std::vector<ui::MessageComposeResult> results;
  std::vector<std::string> recipients;
};

// The results are compared as a whole list, so a second call to the delegate would fail the test
// as well as a missing one.
TEST_F(MessageComposeViewControllerTest, TheAnswerReachesTheDelegateWithTheMessage) {
  auto composer = std::make_shared<ui::MessageComposeViewController>();
  auto listener = std::make_shared<Listener>();
  composer->setRecipients({"1", "2"});
  composer->setMessageComposeDelegate(listener);
  ASSERT_NE(composer->topViewController(), nullptr);
  composer->finish(ui::MessageComposeResult::Sent);
  EXPECT_EQ(listener->results, std::vector{ui::MessageComposeResult::Sent});
  EXPECT_EQ(listener->recipients, (std::vector<std::string>{"1", "2"}));
}

TEST_F(MessageComposeViewControllerTest, ADeviceWithoutTextMessagingIsAProcessSettingOnly) {
  EXPECT_TRUE(ui::MessageComposeViewController::canSendText());
  ui::MessageComposeViewController::setCanSendText(false);
  EXPECT_FALSE(ui::MessageComposeViewController::canSendText());
  // The setting is static and would outlive this test; the reset is both what is checked and what
  // puts it back.
  os::resetProcess();
  EXPECT_TRUE(ui::MessageComposeViewController::canSendText());
}

}  // namespace
