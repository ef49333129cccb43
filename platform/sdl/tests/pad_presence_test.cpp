// Finding a pad among the kernel's input devices: keyboards and mice are not pads,
// joysticks and game pads are; the devices are looked at again only when one came or went.
#include "sdl/pad_presence.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class PadPresenceTest : public testing::Test {
protected:
    void SetUp() override
    {
        root = fs::path(testing::TempDir()) / ("pads-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "dev");
        fs::create_directories(root / "class");
    }
    void TearDown() override { fs::remove_all(root); }
    // An input device with these key capabilities, as sysfs prints them (64-bit words).
    void Device(const std::string& name, const std::string& keys)
    {
        fs::create_directories(root / "class" / name / "device" / "capabilities");
        std::ofstream(root / "class" / name / "device" / "capabilities" / "key") << keys << "\n";
        std::ofstream(root / "dev" / name) << "";
    }
    fs::path root;
};

TEST_F(PadPresenceTest, OnlyJoystickAndPadButtonsMakeAPad)
{
    const std::string classes = (root / "class").string();
    EXPECT_FALSE(sdlhost::pad_device_present(classes)) << "no devices";
    Device("event0", "1000000000007 ff9f207ac14057ff febeffdfffefffff fffffffffffffffe"); // a keyboard
    Device("event1", "70000 0 0 0 0");                                                    // a mouse's buttons
    Device("mouse0", "ffff00000000 0 0 0 0"); // not an event device: not looked at
    EXPECT_FALSE(sdlhost::pad_device_present(classes));
    Device("event2", "7cdb000000000000 0 0 0 0"); // a pad: A, B, X, Y, the shoulders, Start, Back
    EXPECT_TRUE(sdlhost::pad_device_present(classes));
    fs::remove_all(root / "class" / "event2");
    Device("event3", "ffff00000000 0 0 0 0"); // a joystick: trigger, thumb, ...
    EXPECT_TRUE(sdlhost::pad_device_present(classes));
    EXPECT_FALSE(sdlhost::pad_device_present((root / "nothing").string()));
}

TEST_F(PadPresenceTest, DevicesAreLookedAtAgainOnlyWhenOneCameOrWent)
{
    sdlhost::PadPresence presence((root / "dev").string(), (root / "class").string());
    Device("event0", "1000000000007 ff9f207ac14057ff febeffdfffefffff fffffffffffffffe");
    EXPECT_FALSE(presence.present());
    // A pad's capabilities where no device node came: not looked for.
    fs::create_directories(root / "class" / "event1" / "device" / "capabilities");
    std::ofstream(root / "class" / "event1" / "device" / "capabilities" / "key") << "7cdb000000000000 0 0 0 0\n";
    EXPECT_FALSE(presence.present());
    // Its node: the folder changed, and the pad is found.
    fs::last_write_time(root / "dev", fs::last_write_time(root / "dev") + std::chrono::seconds(1));
    std::ofstream(root / "dev" / "event1") << "";
    EXPECT_TRUE(presence.present());
}

} // namespace
