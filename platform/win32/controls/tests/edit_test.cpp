// Edit boxes: typing, replacing a selection, the limit, the editing keys, EM_SETSEL and
// EM_GETSEL in characters, GetWindowTextA's byte limit, notifications and the clipboard.
#include "fixture.h"

#include "win32/controls/edit_text.h"

#include <cstring>
#include <string>

namespace {

using namespace ctltest;
using win32::testing::Click;
using win32::testing::MouseDown;
using win32::testing::MouseMove;
using win32::testing::MouseUp;
using win32::testing::PressKey;
using win32::testing::PumpFor;
using win32::testing::PumpUntilIdle;
using win32::testing::TypeText;

class Edits : public ControlTest {
protected:
    // Every box gets id 1037 and the focus. Notes are cleared after pumping, so a test sees only
    // the notifications its own steps cause.
    HWND Box(DWORD style = ES_AUTOHSCROLL, const char* text = "")
    {
        HWND e = Make("edit", text, WS_BORDER | WS_TABSTOP | style, 10, 10, 180, 22, 1037);
        SetFocus(e);
        PumpUntilIdle();
        notes.clear();
        return e;
    }
    static std::string Text(HWND e)
    {
        char buffer[256];
        // Text reads through GetWindowTextA with a 256-byte buffer, so longer text comes back cut.
        GetWindowTextA(e, buffer, sizeof buffer);
        return buffer;
    }
    static std::pair<DWORD, DWORD> Selection(HWND e)
    {
        DWORD s = 0, t = 0;
        // EM_GETSEL fills both pointers with the selection's start and end.
        SendMessageA(e, EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&t));
        return {s, t};
    }
};

TEST_F(Edits, TypedCharactersGoInAtTheCaretEachWithAChange)
{
    HWND e = Box();
    TypeText("žáT");
    PumpUntilIdle();
    EXPECT_EQ(Text(e), "žáT");
    // One EN_UPDATE and one EN_CHANGE per typed character: three each for three characters.
    EXPECT_EQ(Commands(EN_CHANGE).size(), 3u);
    EXPECT_EQ(Commands(EN_UPDATE).size(), 3u);
    EXPECT_EQ(Commands(EN_CHANGE)[0].low(), 1037);
    EXPECT_EQ(Selection(e), (std::pair<DWORD, DWORD>{3, 3})); // characters, not bytes
    // Home puts the caret at 0, so the next letter goes in front.
    PressKey(VK_HOME);
    TypeText("a");
    PumpUntilIdle();
    EXPECT_EQ(Text(e), "ažáT");
}

TEST_F(Edits, TypingReplacesTheSelection)
{
    HWND e = Box(ES_AUTOHSCROLL, "?");
    SendMessageA(e, EM_SETSEL, 0, 4); // past the end: to the end
    EXPECT_EQ(Selection(e), (std::pair<DWORD, DWORD>{0, 1}));
    TypeText("Z");
    PumpUntilIdle();
    EXPECT_EQ(Text(e), "Z");
    // A start of 0 with an end of -1 selects the whole text.
    SendMessageA(e, EM_SETSEL, 0, -1);
    SendMessageA(e, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("ab"));
    EXPECT_EQ(Text(e), "ab");
    SendMessageA(e, EM_SETSEL, WPARAM(-1), 0); // deselects, caret stays
    EXPECT_EQ(Selection(e), (std::pair<DWORD, DWORD>{2, 2}));
}

TEST_F(Edits, BackspaceDeleteAndShiftArrows)
{
    HWND e = Box(ES_AUTOHSCROLL, "abcdef");
    PressKey(VK_END);
    PressKey(VK_BACK);
    PumpUntilIdle();
    EXPECT_EQ(Text(e), "abcde");
    PressKey(VK_HOME);
    PressKey(VK_DELETE);
    PumpUntilIdle();
    EXPECT_EQ(Text(e), "bcde");
    // From 0, Right gives 1 and two Shift+Right extend to 3, selecting "cd" of "bcde". Backspace
    // then leaves "be".
    PressKey(VK_RIGHT);
    PressKey(VK_RIGHT, 2, host::kShift);
    PumpUntilIdle();
    EXPECT_EQ(Selection(e), (std::pair<DWORD, DWORD>{1, 3}));
    PressKey(VK_BACK);
    PumpUntilIdle();
    EXPECT_EQ(Text(e), "be");
    // Keys that change nothing notify nothing.
    notes.clear();
    PressKey(VK_HOME);
    PressKey(VK_BACK);
    PumpUntilIdle();
    EXPECT_TRUE(Commands(EN_CHANGE).empty());
    // Ctrl+A selects everything.
    PressKey('A', 1, host::kCtrl);
    PumpUntilIdle();
    EXPECT_EQ(Selection(e), (std::pair<DWORD, DWORD>{0, 2}));
}

TEST_F(Edits, LimitStopsTypingAndReportsMaxText)
{
    HWND e = Box();
    SendMessageA(e, EM_LIMITTEXT, 5, 0);
    EXPECT_EQ(SendMessageA(e, EM_GETLIMITTEXT, 0, 0), 5);
    // The limit counts characters: five characters fill it exactly, even though the first two take
    // more bytes, so nothing is reported yet.
    TypeText("ŠÁ123");
    PumpUntilIdle();
    EXPECT_TRUE(Commands(EN_MAXTEXT).empty());
    TypeText("4");
    PumpUntilIdle();
    EXPECT_EQ(Text(e), "ŠÁ123");
    EXPECT_EQ(Commands(EN_MAXTEXT).size(), 1u);
    // A selection makes room again; the program's own WM_SETTEXT is not limited.
    SendMessageA(e, EM_SETSEL, 4, 5);
    TypeText("x");
    PumpUntilIdle();
    EXPECT_EQ(Text(e), "ŠÁ12x");
    SetWindowTextA(e, "longer than five");
    EXPECT_EQ(Text(e), "longer than five");
    EXPECT_EQ(SendMessageA(e, EM_GETLIMITTEXT, 0, 0), 5);
}

TEST_F(Edits, WithoutAutoScrollTheTextStaysWithinTheBox)
{
    // Without ES_AUTOHSCROLL typing stops when the text fills the 180-pixel width. Each refused
    // letter reports EN_MAXTEXT.
    HWND e = Box(0);
    TypeText(std::string(100, 'W'));
    PumpUntilIdle();
    std::string text = Text(e);
    EXPECT_GT(text.size(), 3u);
    EXPECT_LT(text.size(), 100u);
    EXPECT_FALSE(Commands(EN_MAXTEXT).empty());
}

TEST_F(Edits, GetWindowTextLimitCountsBytesAndNeverSplitsACharacter)
{
    HWND e = Box(ES_AUTOHSCROLL, "ĚŠČ-abcdefghijklmnopqrstuvwxyz");
    // Three two-byte letters, a hyphen and 26 letters make 6 + 1 + 26 = 33 bytes.
    EXPECT_EQ(GetWindowTextLengthA(e), 33);
    char buffer[23];
    // Filled with 'X' so the string checks prove a terminator was written.
    std::memset(buffer, 'X', sizeof buffer);
    // 23 bytes hold 22 plus the terminator: 6 + 1 + 15, which ends at "o".
    EXPECT_EQ(GetWindowTextA(e, buffer, 23), 22);
    EXPECT_STREQ(buffer, "ĚŠČ-abcdefghijklmno");
    // Five bytes of room would cut the third letter, so only 4 are copied.
    EXPECT_EQ(GetWindowTextA(e, buffer, 6), 4); // "ĚŠ" only: the third letter would be cut
    EXPECT_STREQ(buffer, "ĚŠ");
    // A one-byte buffer has room only for the terminator.
    EXPECT_EQ(GetWindowTextA(e, buffer, 1), 0);
    EXPECT_STREQ(buffer, "");
}

TEST_F(Edits, SetTextNotifiesEvenWhenUnchangedAndMovesTheCaretHome)
{
    HWND e = Box(ES_AUTOHSCROLL, "?");
    // Setting the same text still reports a change, so the two calls give two EN_CHANGE.
    SetWindowTextA(e, "?");
    SetWindowTextA(e, "ab");
    EXPECT_EQ(Commands(EN_CHANGE).size(), 2u);
    EXPECT_EQ(Selection(e), (std::pair<DWORD, DWORD>{0, 0}));
}

TEST_F(Edits, FocusNotificationsAndDialogCode)
{
    HWND e = Box();
    HWND other = Make("edit", "", WS_BORDER, 10, 40, 100, 22, 1038);
    SetFocus(other);
    SetFocus(e);
    std::vector<std::pair<int, int>> got;
    // Keeps only WM_COMMAND notes, in arrival order, as id and code pairs. Each move of the focus
    // reports the loser's EN_KILLFOCUS before the winner's EN_SETFOCUS.
    for (const Note& n : notes)
        if (n.msg == WM_COMMAND) got.push_back({n.low(), n.code()});
    EXPECT_EQ(got, (std::vector<std::pair<int, int>>{
                       {1037, EN_KILLFOCUS}, {1038, EN_SETFOCUS}, {1038, EN_KILLFOCUS}, {1037, EN_SETFOCUS}}));
    EXPECT_EQ(SendMessageA(e, WM_GETDLGCODE, 0, 0), DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS);
}

// The clipboard is the desktop's (the host's): other programs read what a box copies and
// give what a box pastes.
TEST_F(Edits, MouseDragSelectsAndClipboardCarriesTextBetweenBoxes)
{
    HWND e = Box(ES_AUTOHSCROLL, "copy me");
    MouseDown(e, 2, 8);
    PumpUntilIdle();
    // Dragging past the end of the text selects all seven characters.
    MouseMove(e, 170, 8, 1);
    PumpUntilIdle();
    MouseUp(e, 170, 8);
    PumpUntilIdle();
    EXPECT_EQ(Selection(e), (std::pair<DWORD, DWORD>{0, 7}));
    PressKey('C', 1, host::kCtrl);
    PumpUntilIdle();
    EXPECT_EQ(session.host().clipboard_text(), "copy me");
    HWND other = Make("edit", "<>", WS_BORDER | ES_AUTOHSCROLL, 10, 40, 100, 22, 1038);
    SetFocus(other);
    // Puts the caret between the two brackets, so the paste lands inside them.
    SendMessageA(other, EM_SETSEL, 1, 1);
    PressKey('V', 1, host::kCtrl);
    PumpUntilIdle();
    EXPECT_EQ(Text(other), "<copy me>");
    SetFocus(e);
    PressKey('X', 1, host::kCtrl); // cuts the whole text, still selected
    PumpUntilIdle();
    EXPECT_EQ(Text(e), "");

    session.host().set_clipboard_text("žluť"); // another program copied it
    // Shift+Insert pastes like Ctrl+V.
    PressKey(VK_INSERT, 1, host::kShift);
    PumpUntilIdle();
    EXPECT_EQ(Text(e), "žluť");
}

TEST_F(Edits, CaretBlinksOnlyWhileFocused)
{
    HWND e = Box(ES_AUTOHSCROLL, "");
    // Counts pure black pixels in the box's left 6×18 corner, where an empty box's caret stands.
    auto caret_ink = [&] {
        int dark = 0;
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 6; ++x) dark += win32::testing::PixelAt(e, x, y) == 0;
        return dark;
    };
    PumpUntilIdle();
    EXPECT_GT(caret_ink(), 5);
    // The caret shows and hides in turns of about 530 ms.
    PumpFor(530);
    EXPECT_EQ(caret_ink(), 0);
    PumpFor(530);
    EXPECT_GT(caret_ink(), 5);
    // After focus moves to the parent, no caret appears in two seconds of pumping.
    SetFocus(parent);
    PumpFor(2000);
    EXPECT_EQ(caret_ink(), 0);
}

TEST(EditText, ReplacementKeepsToTheLimitAndStopsAtALineBreak)
{
    win32::controls::EditText t;
    t.set_limit(4);
    bool truncated = false;
    // The replacement stops at the line break, leaving "ab". This does not count as truncation,
    // since the limit was not reached.
    EXPECT_TRUE(t.replace_selection(U"ab\ncd", &truncated));
    EXPECT_EQ(t.text(), U"ab");
    EXPECT_FALSE(truncated);
    // Only two of the three letters fit under the limit of 4, so truncated is set.
    EXPECT_TRUE(t.replace_selection(U"xyz", &truncated));
    EXPECT_EQ(t.text(), U"abxy");
    EXPECT_TRUE(truncated);
    t.select(1, 3);
    t.step(-1, false, false); // collapses to the selection's start
    EXPECT_EQ(t.caret(), 1u);
    // Moves the caret from 1 to 4, the end of the four-letter text.
    t.step(+1, true, false);
    EXPECT_EQ(t.caret(), 4u);
}

} // namespace
