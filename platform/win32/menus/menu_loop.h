#pragma once
// The menu loop's state and its pieces, shared by the files that make it up: where it
// opens pop-ups and what it does with keys and the mouse.
#include "win32/menus/tracker.h"

#include <vector>

namespace win32::menus {

struct Level {
    HMENU menu = nullptr;
    HWND window = nullptr;
    int hot = -1;
    PopupLayout layout;
    RECT screen{};
};

enum class Where { Outside, Bar, Popup };

struct Hit {
    Where where = Where::Outside;
    int level = -1; // Where::Popup
    int item = -1;
};

// One open menu: the bar item highlighted, the open pop-ups, and the loop.
class Tracker {
public:
    Tracker(HWND owner, HMENU bar) : owner_(owner), bar_(bar) {}

    // Runs the menu loop; the chosen command or 0.
    UINT Run();

    void OpenBarItem(int index, bool select_first);
    void HighlightBar(int index);
    // `from`: the title or item it drops from, for a window system that places menus itself
    // (host::MenuAnchor); `offset` from the corner it opens at to the place wanted there.
    bool OpenPopupAt(HMENU menu, POINT at, UINT flags, const RECT* from = nullptr, bool beside = false,
                     POINT offset = {});
    // A pop-up window was moved (placed by the window system): its items moved with it.
    void Moved(HWND popup);
    // Closes everything now (a dialog is about to show): pop-ups and the mouse capture.
    void Cancel()
    {
        CloseAll();
        done_ = true;
        if (GetCapture() == owner_) ReleaseCapture();
    }
    void Changed();
    void Paint(HWND popup, HDC dc);
    BarState BarLookOf(HWND owner, HMENU bar) const;
    void SetButtonDown(bool down) { button_down_ = down; }
    OpenState State() const
    {
        OpenState out{owner_, bar_hot_, {}};
        for (const Level& lv : levels_) out.levels.push_back({lv.menu, lv.window, lv.hot});
        return out;
    }

private:
    bool StillValid() const;
    void Key(const MSG& m); // menu_input.cpp
    void Mouse(const MSG& m);
    Hit HitAt(POINT screen) const;
    RECT BarItemOnScreen(int index) const;
    void OpenSubmenu(int level, int item, bool select_first);
    void CloseFrom(int level);
    void CloseAll();
    void SetHot(int level, int item);
    void Choose(const Item& item);
    void MoveInLevel(int direction);
    void MoveOnBar(int direction, bool open);
    void Mnemonic(char c);
    void RedrawBar();
    Menu* BarMenu() const { return FindMenu(bar_); }

    HWND owner_;
    HMENU bar_;
    int bar_hot_ = -1;
    std::vector<Level> levels_;
    bool done_ = false;
    UINT chosen_ = 0;
    bool button_down_ = false;
    bool menu_key_down_ = false; // Alt or F10 went down inside the loop: its release closes
    bool open_wanted_ = false;   // the bar item was opened (a greyed one shows no pop-up)
    bool owner_was_active_ = false;
};

// The menu open now, if any.
Tracker*& ActiveTracker();

// The bar of `owner` on the screen (its width in `width`), and its item at a point
// (-1: none or a separator).
RECT BarOnScreen(HWND owner, int* width = nullptr);
int BarItemAt(HWND owner, HMENU bar, POINT p);
// The next item from `from` in `direction` that is not a separator, wrapping; -1 if none.
int FirstSelectable(const Menu& m, int from, int direction);

} // namespace win32::menus
