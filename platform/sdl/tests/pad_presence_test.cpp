// Finding a pad among the kernel's input devices: keyboards and mice are not pads,
// joysticks and game pads are; the devices are looked at again only when one came or went.
#include "sdl/pad_presence.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <condition_variable>
#include <mutex>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>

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

// The watch of a pad's device file, on a FIFO standing in for it: each input is told,
// and a device that goes away is told once more and no longer watched.
TEST_F(PadPresenceTest, TheWatchTellsEachInputAndTheDevicesEnd)
{
    const std::string path = (root / "event7").string();
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    const int device = open(path.c_str(), O_RDWR | O_NONBLOCK); // the kernel's side
    ASSERT_GE(device, 0);
    std::mutex m;
    std::condition_variable told;
    int inputs = 0;
    auto toldTimes = [&](int n) {
        std::unique_lock lock(m);
        return told.wait_for(lock, std::chrono::seconds(10), [&] { return inputs >= n; });
    };
    sdlhost::PadWatch watch;
    EXPECT_FALSE(watch.watch((root / "missing").string(), [] {}));
    ASSERT_TRUE(watch.watch(path, [&] {
        std::lock_guard lock(m);
        ++inputs;
        told.notify_all();
    }));
    for (int n = 1; n <= 3; ++n) {
        ASSERT_EQ(write(device, "pad input", 9), 9);
        EXPECT_TRUE(toldTimes(n)) << n;
    }
    // The device gone: told once, then nothing more is watched (no busy loop on its end).
    close(device);
    EXPECT_TRUE(toldTimes(4));
    watch.stop();
    EXPECT_LE(inputs, 5);
}

} // namespace
