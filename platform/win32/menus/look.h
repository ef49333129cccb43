#pragma once
// How menus look and where their items lie: the classic menu bar (a row of item
// captions, the MF_HELP item and those after it pushed to the right) and pop-up menus
// (a raised frame; items with a tick column, their text, an accelerator column and
// an arrow for pop-up items; etched separators; greyed items embossed).
#include "win32/menus/menu_table.h"

#include <vector>

namespace win32::menus {

HFONT MenuFont();

// Bar items, relative to the bar's top left corner; rows of SM_CYMENU pixels when
// the items do not fit in `width`.
struct BarLayout {
    std::vector<RECT> items;
    int height = 0;
};
BarLayout LayoutBar(const Menu& menu, int width);

enum class BarLook { Plain, Raised, Sunken };
// Draws the whole bar at `bar` (window coordinates of `dc`), item `hot` with `look`.
void DrawBar(HDC dc, const Menu& menu, const RECT& bar, int hot, BarLook look);

// Pop-up items, in the pop-up window's coordinates.
struct PopupLayout {
    std::vector<RECT> items;
    int width = 0;
    int height = 0;
};
PopupLayout LayoutPopup(const Menu& menu);
void DrawPopup(HDC dc, const Menu& menu, const PopupLayout& layout, int hot);

inline bool Contains(const RECT& r, POINT p)
{
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}
inline RECT Offset(RECT r, int dx, int dy) { return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

// Index of the item containing `pt`, or -1.
int ItemAt(const std::vector<RECT>& items, POINT pt);

} // namespace win32::menus
