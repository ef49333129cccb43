// The report list view: columns and rows, texts read back, single selection by click
// and arrows, colours, repainting only a changed row, and a scroll bar when rows overflow.
#include "fixture.h"

#include <commctrl.h>

#include <string>

namespace {

using namespace ctltest;
using win32::testing::Click;
using win32::testing::PixelAt;
using win32::testing::PressKey;
using win32::testing::PumpUntilIdle;

// Each test builds a fresh list with List, fills it with Row, and reads texts and selection back
// through the static helpers.
class ListViews : public ControlTest {
protected:
    HWND List(int height = 210)
    {
        // Called first so that the WC_LISTVIEWA class is registered before Make creates the list.
        InitCommonControls();
        HWND list =
            Make(WC_LISTVIEWA, "Score Table", LVS_REPORT | LVS_SINGLESEL, 10, 10, 165, height, 0, WS_EX_STATICEDGE);
        // The two widths add up to 162, which fits inside the list's 165-pixel width.
        Column(list, 0, "Player", LVCFMT_LEFT, 100);
        Column(list, 1, "Score", LVCFMT_RIGHT, 62);
        return list;
    }
    static void Column(HWND list, int i, const char* text, int fmt, int width)
    {
        // The aggregate order is mask, fmt, cx, pszText, cchTextMax, iSubItem. LVM_INSERTCOLUMNA
        // returns the index at which the column was placed.
        LVCOLUMNA c{LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM, fmt, width, const_cast<LPSTR>(text), 0, i};
        EXPECT_EQ(SendMessageA(list, LVM_INSERTCOLUMNA, i, reinterpret_cast<LPARAM>(&c)), i);
    }
    static void Row(HWND list, int r, const char* name, const char* score)
    {
        // Fields are mask, iItem, iSubItem, state, stateMask, pszText, cchTextMax, iImage and
        // lParam. Insertion returns the new row's index, which must equal r.
        LVITEMA item{LVIF_TEXT | LVIF_PARAM | LVIF_STATE, r, 0, 0, 0, const_cast<LPSTR>(name), 255, 0, 0};
        EXPECT_EQ(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)), r);
        SetText(list, r, 0, name);
        SetText(list, r, 1, score);
    }
    static void SetText(HWND list, int r, int sub, const char* text)
    {
        // Only iSubItem and pszText are filled. The row goes in wParam.
        LVITEMA item{};
        item.iSubItem = sub;
        item.pszText = const_cast<LPSTR>(text);
        EXPECT_TRUE(SendMessageA(list, LVM_SETITEMTEXTA, r, reinterpret_cast<LPARAM>(&item)));
    }
    static std::string Text(HWND list, int r, int sub, int size = 64)
    {
        // The buffer starts zero-filled and the return value is ignored, so a failed read leaves
        // an empty string. For "12500" with size 4, the control writes "125" and a terminator, and
        // c_str() stops there.
        std::string buffer(std::size_t(size), '\0');
        LVITEMA item{};
        item.iSubItem = sub;
        item.pszText = buffer.data();
        item.cchTextMax = size;
        SendMessageA(list, LVM_GETITEMTEXTA, r, reinterpret_cast<LPARAM>(&item));
        return buffer.c_str();
    }
    // Passing -1 as the start searches from the first row. The result is -1 when no row is
    // selected.
    static int Selected(HWND list) { return int(SendMessageA(list, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED)); }
    // The y of row r's middle, from the header and row heights the font gives.
    static int RowY(HWND list, int r)
    {
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
        TEXTMETRICA tm{};
        GetTextMetricsA(dc, &tm);
        SelectObject(dc, old);
        DeleteDC(dc);
        (void)list;
        // The list argument is unused; the height comes only from DEFAULT_GUI_FONT. For example,
        // with tmHeight 16, row 3's middle is 16 + 5 + 3 * 17 + 8 = 80.
        return tm.tmHeight + 5 + r * (tm.tmHeight + 1) + tm.tmHeight / 2;
    }
};

TEST_F(ListViews, RowsAndColumnsHoldTheirTexts)
{
    HWND list = List();
    // Only the last row gets a distinct name, so the read-back can tell it apart.
    for (int r = 0; r < 10; ++r) Row(list, r, r == 9 ? "YOU   ---->" : "empty", "0");
    EXPECT_EQ(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0), 10);
    EXPECT_EQ(SendMessageA(list, LVM_GETCOLUMNCOUNT, 0, 0), 2);
    EXPECT_EQ(SendMessageA(list, LVM_GETCOLUMNWIDTH, 1, 0), 62);
    SetText(list, 3, 1, "12500");
    EXPECT_EQ(Text(list, 9, 0), "YOU   ---->");
    EXPECT_EQ(Text(list, 3, 1), "12500");
    EXPECT_EQ(Text(list, 3, 1, 4), "125"); // cut to the buffer, terminated
    // Row 42 does not exist and column 7 is past the last column, so the zero-filled buffer comes
    // back empty.
    EXPECT_EQ(Text(list, 42, 0), "");
    EXPECT_EQ(Text(list, 3, 7), "");
    // An item inserted in the middle pushes the others down.
    Row(list, 2, "Ann", "900");
    EXPECT_EQ(Text(list, 2, 0), "Ann");
    // The old row 3 now sits at index 4.
    EXPECT_EQ(Text(list, 4, 1), "12500");
    EXPECT_TRUE(SendMessageA(list, LVM_DELETEALLITEMS, 0, 0));
    EXPECT_EQ(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0), 0);
}

TEST_F(ListViews, OneRowIsSelectedByClickAndArrows)
{
    HWND list = List();
    for (int r = 0; r < 10; ++r) Row(list, r, "empty", "0");
    PumpUntilIdle();
    EXPECT_EQ(Selected(list), -1);
    // x = 20 falls inside the first column.
    Click(list, 20, RowY(list, 3));
    PumpUntilIdle();
    EXPECT_EQ(Selected(list), 3);
    EXPECT_EQ(GetFocus(), list);
    PressKey(VK_DOWN);
    PumpUntilIdle();
    EXPECT_EQ(Selected(list), 4);
    // Searching after row 4 finds nothing, so the earlier selection was cleared.
    EXPECT_EQ(SendMessageA(list, LVM_GETNEXTITEM, 4, LVNI_SELECTED), -1); // only one
    PressKey(VK_HOME);
    PumpUntilIdle();
    EXPECT_EQ(Selected(list), 0);
    // The selected label shows in the highlight colour while the list has the focus.
    EXPECT_EQ(PixelAt(list, 1, RowY(list, 0)), gfx::rgb(0, 0, 128));
    EXPECT_EQ(SendMessageA(list, WM_GETDLGCODE, 0, 0) & DLGC_WANTARROWS, DLGC_WANTARROWS);
}

TEST_F(ListViews, ChangedTextRepaintsOnlyItsRow)
{
    HWND list = List();
    for (int r = 0; r < 10; ++r) Row(list, r, "empty", "0");
    PumpUntilIdle();
    SetText(list, 5, 1, "17");
    RECT update{};
    // Passing FALSE leaves the region unerased. The call returns whether any part of the list
    // still needs painting.
    ASSERT_TRUE(GetUpdateRect(list, &update, FALSE));
    EXPECT_LE(update.top, RowY(list, 5));
    EXPECT_GE(update.bottom, RowY(list, 5));
    // At most 20 pixels tall means about one row, not the whole list.
    EXPECT_LE(update.bottom - update.top, 20);
    // Pumping paints and validates the list, so the second call starts from an empty update
    // region.
    PumpUntilIdle();
    SetText(list, 5, 1, "17"); // the same text: nothing to repaint
    EXPECT_FALSE(GetUpdateRect(list, &update, FALSE));
}

TEST_F(ListViews, BackgroundColoursApply)
{
    HWND list = List();
    Row(list, 0, "empty", "0");
    COLORREF menu = GetSysColor(COLOR_MENU);
    SendMessageA(list, LVM_SETBKCOLOR, 0, LPARAM(RGB(10, 20, 30)));
    SendMessageA(list, LVM_SETTEXTBKCOLOR, 0, LPARAM(menu));
    PumpUntilIdle();
    EXPECT_EQ(PixelAt(list, 150, 150), gfx::rgb(10, 20, 30));            // below the rows
    // The test expects COLOR_MENU to be this grey in the headless session.
    EXPECT_EQ(PixelAt(list, 1, RowY(list, 0)), gfx::rgb(192, 192, 192)); // behind the label
    EXPECT_EQ(SendMessageA(list, LVM_GETBKCOLOR, 0, 0), LRESULT(RGB(10, 20, 30)));
}

TEST_F(ListViews, RowsThatDoNotFitGetAScrollBar)
{
    // With a height of 120, far fewer than 30 rows are visible.
    HWND list = List(120);
    for (int r = 0; r < 30; ++r) Row(list, r, ("row " + std::to_string(r)).c_str(), "0");
    PumpUntilIdle();
    // The test takes the list's first child window as its scroll bar.
    HWND bar = GetWindow(list, GW_CHILD);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(IsWindowVisible(bar));
    SetFocus(list);
    PressKey(VK_END);
    PumpUntilIdle();
    EXPECT_EQ(Selected(list), 29);
    // Reaching row 29 scrolls the list near the end of its range.
    EXPECT_GT(GetScrollPos(bar, SB_CTL), 20);
    SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
    PumpUntilIdle();
    // With no rows left there is nothing to scroll, so the bar is hidden.
    EXPECT_FALSE(IsWindowVisible(bar));
}

} // namespace
