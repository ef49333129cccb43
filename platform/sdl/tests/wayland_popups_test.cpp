// Menus as xdg_popups on the fake compositor, which ends the connection as a real one does
// on an incomplete positioner, a buffer before the first configure, or a popup destroyed
// under another: each popup is complete, shown only once configured, reports its pointer
// input and its placement, answers pings, and goes topmost first.
#include "sdl/wayland_popups.h"
#include "sdl/tests/fake_compositor.h"
#include "sdl/wayland_buffers.h"

#include "xdg-shell-client-protocol.h"
#include <gtest/gtest.h>
#include <wayland-client.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using sdlhost::wayland::PopupPlace;
using sdlhost::wayland::PopupReport;
using sdlhost::wayland::Popups;
using Kind = PopupReport::Kind;

// The owner's window: a toplevel on the fake compositor's surface (number 1 in its log).
struct Owner {
    Owner() : compositor(fake::Holding::Copies)
    {
        static const wl_registry_listener globals{
            [](void* data, wl_registry* r, uint32_t name, const char* interface, uint32_t) {
                if (std::strcmp(interface, xdg_wm_base_interface.name) == 0)
                    static_cast<Owner*>(data)->base =
                        static_cast<xdg_wm_base*>(wl_registry_bind(r, name, &xdg_wm_base_interface, 1));
            },
            [](void*, wl_registry*, uint32_t) {}};
        static const xdg_surface_listener configured{
            [](void*, xdg_surface* s, uint32_t serial) { xdg_surface_ack_configure(s, serial); }};
        registry = wl_display_get_registry(compositor.client());
        wl_registry_add_listener(registry, &globals, this);
        wl_display_roundtrip(compositor.client());
        xdg = xdg_wm_base_get_xdg_surface(base, compositor.surface());
        xdg_surface_add_listener(xdg, &configured, nullptr);
        toplevel = xdg_surface_get_toplevel(xdg);
        wl_surface_commit(compositor.surface());
        wl_display_roundtrip(compositor.client());
        popups = Popups::open(compositor.client(), [this] { ++wakes; });
    }
    ~Owner()
    {
        popups.reset();
        xdg_toplevel_destroy(toplevel);
        xdg_surface_destroy(xdg);
        xdg_wm_base_destroy(base);
        wl_registry_destroy(registry);
    }
    std::vector<PopupReport> reports()
    {
        wl_display_roundtrip(compositor.client());
        std::vector<PopupReport> out;
        for (PopupReport r; popups->next(r);) out.push_back(r);
        return out;
    }
    // What the compositor has handled, the answers to its last events too.
    std::vector<std::string> log()
    {
        wl_display_roundtrip(compositor.client()); // reads the events, sends the answers
        wl_display_roundtrip(compositor.client()); // the answers are handled
        return compositor.shell().log();
    }
    bool alive() { return wl_display_get_error(compositor.client()) == 0; }

    fake::Compositor compositor;
    wl_registry* registry = nullptr;
    xdg_wm_base* base = nullptr;
    xdg_surface* xdg = nullptr;
    xdg_toplevel* toplevel = nullptr;
    std::unique_ptr<Popups> popups;
    int wakes = 0;
};

bool has(const std::vector<std::string>& log, const std::string& line)
{
    return std::find(log.begin(), log.end(), line) != log.end();
}

std::ptrdiff_t where(const std::vector<std::string>& log, const std::string& line)
{
    return std::find(log.begin(), log.end(), line) - log.begin();
}

TEST(WaylandPopups, MenusAreCompletePopupsOverTheirParentPlacedAgainstTheirAnchor)
{
    Owner o;
    ASSERT_TRUE(o.popups);
    // Its title on the bar, then a submenu beside its item, then one of no anchor size.
    struct Case {
        std::uint32_t id, over; // 0: the owner
        PopupPlace place;
        const char* positioner;
        gfx::Point placed;
    };
    const Case cases[] = {
        {1,
         0,
         {{80, 40}, {10, 20, 40, 35}, false, {0, 0}},
         "positioner 80x40 anchor 10,20 30x15 bottom_left bottom_right adjust 15 offset 0,0",
         {10, 35}},
        {2,
         1,
         {{50, 30}, {3, 5, 77, 17}, true, {0, -3}},
         "positioner 50x30 anchor 3,5 74x12 top_right bottom_right adjust 15 offset 0,-3",
         {77, 2}},
        {3,
         2,
         {{20, 10}, {4, 4, 4, 4}, false, {0, 0}},
         "positioner 20x10 anchor 4,4 1x1 bottom_left bottom_right adjust 15 offset 0,0",
         {4, 5}},
    };
    int number = 2; // the fake compositor's, after the owner's 1
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        xdg_surface* parent = c.over ? o.popups->surface_of(c.over) : o.xdg;
        ASSERT_TRUE(parent);
        ASSERT_TRUE(o.popups->open_popup(c.id, parent, c.place));
        EXPECT_TRUE(o.popups->configured(c.id));
        const std::vector<std::string> log = o.log();
        EXPECT_TRUE(has(log, "popup " + std::to_string(number) + " over " + std::to_string(c.over ? number - 1 : 1)));
        EXPECT_TRUE(has(log, c.positioner));
        EXPECT_LT(where(log, "configure " + std::to_string(number)), where(log, "ack " + std::to_string(number)));
        const std::vector<PopupReport> reports = o.reports();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].kind, Kind::Placed);
        EXPECT_EQ(reports[0].popup, c.id);
        EXPECT_EQ(reports[0].pos, c.placed);
        ++number;
    }
    EXPECT_TRUE(o.alive());
}

TEST(WaylandPopups, PicturesFollowTheFirstConfigureAndPopupsGoTopmostFirst)
{
    Owner o;
    ASSERT_TRUE(o.popups);
    std::unique_ptr<sdlhost::wayland::Shm> shm = sdlhost::wayland::Shm::open(o.compositor.client());
    ASSERT_TRUE(shm);
    std::vector<std::shared_ptr<sdlhost::wayland::WindowBuffers>> buffers;
    xdg_surface* parent = o.xdg;
    for (std::uint32_t id = 1; id <= 3; ++id) {
        wl_surface* surface = o.popups->open_popup(id, parent, {{30, 20}, {0, 0, 10, 10}, id > 1, {}});
        ASSERT_TRUE(surface);
        parent = o.popups->surface_of(id);
        auto b = std::make_shared<sdlhost::wayland::WindowBuffers>(*shm, surface, 1);
        gfx::Surface picture(30, 20);
        picture.fill(gfx::rgb(10, 20, 30 * int(id)));
        const gfx::Rect all[] = {picture.bounds()};
        ASSERT_TRUE(b->present(picture, all, 0));
        b->sync();
        buffers.push_back(b);
    }
    std::vector<std::string> log = o.log();
    for (int number = 2; number <= 4; ++number)
        EXPECT_LT(where(log, "ack " + std::to_string(number)), where(log, "buffer " + std::to_string(number)));
    // The menu of the bar goes with the submenus opened over it, the topmost first.
    for (auto& b : buffers) b->close();
    o.popups->close(1);
    EXPECT_EQ(o.popups->surface_of(3), nullptr);
    wl_display_roundtrip(o.compositor.client());
    log = o.log();
    EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()),
              (std::vector<std::string>{"destroy 4", "destroy 3", "destroy 2"}));
    EXPECT_TRUE(o.alive());
}

TEST(WaylandPopups, PingsAreAnsweredAndThePointerOverAMenuIsReported)
{
    Owner o;
    ASSERT_TRUE(o.popups);
    wl_surface* menu = o.popups->open_popup(7, o.xdg, {{40, 40}, {0, 0, 10, 10}, false, {}});
    ASSERT_TRUE(menu);
    o.reports(); // its placement
    const int wakes = o.wakes;

    o.compositor.shell().ping(42);
    EXPECT_TRUE(has(o.log(), "pong 42"));

    fake::Shell& shell = o.compositor.shell();
    shell.enter(o.compositor.surface(), 1, 1); // the owner's: SDL's pointer reports it
    shell.leave();
    shell.enter(menu, 5, 6);
    shell.button(true);
    std::vector<PopupReport> r = o.reports();
    EXPECT_EQ(o.popups->buttons(), 1u);
    shell.button(false);
    shell.leave();
    shell.dismiss(2);
    for (const PopupReport& more : o.reports()) r.push_back(more);
    const std::vector<Kind> kinds{Kind::Enter, Kind::Button, Kind::Button, Kind::Leave, Kind::Dismissed};
    ASSERT_EQ(r.size(), kinds.size());
    for (std::size_t i = 0; i < r.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r[i].kind, kinds[i]);
        EXPECT_EQ(r[i].popup, 7u);
    }
    EXPECT_EQ(r[0].pos, (gfx::Point{5, 6}));
    EXPECT_EQ(r[1].pos, (gfx::Point{5, 6}));
    EXPECT_TRUE(r[1].pressed);
    EXPECT_EQ(r[1].button, 1);
    EXPECT_FALSE(r[2].pressed);
    EXPECT_EQ(o.popups->buttons(), 0u);
    // One wake for each report, for SDL's wait to end at.
    EXPECT_EQ(o.wakes - wakes, int(r.size()));
    EXPECT_TRUE(o.alive());
}

} // namespace
