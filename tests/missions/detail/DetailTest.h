#pragma once
// The mission detail's request tests: NetTest with the texts the detail records use and the
// device in Shanghai time.
#include <string>

#include "platform/os/Clock.h"
#include "platform/os/FileSystem.h"
#include "tests/foundation/net/NetTest.h"

class DetailTest : public NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    os::Clock::setTimeZone("Asia/Shanghai");
    const std::string folder =
        os::fs::join(os::fs::join(sandboxRoot(), "resources"), "zh-Hans.lproj");
    ASSERT_TRUE(os::fs::createDirectories(folder));
    os::fs::writeFileAtomically(os::fs::join(folder, "Localizable.strings"),
                                "\"pl_common_None\" = \"无\";\n"
                                "\"pl_mission_detail_progressCell_contact_outTime%@\" = "
                                "\"超时原因：%@\";\n");
  }
};
