#pragma once
// An edit box as it shows: its state, where its characters lie, how far the text is
// scrolled so that the caret stays in view, and its painting.
#include "win32/controls/control.h"
#include "win32/controls/edit_text.h"

#include <vector>

namespace win32::controls {

struct Edit {
    EditText model;
    HFONT font = nullptr;
    bool focused = false;
    bool caret_shown = false; // the blink phase
    bool selecting = false;   // the left button drags a selection
    bool modified = false;
    char32_t password = U'*';
    int scroll = 0; // pixels of the text scrolled out on the left

    // Measured lazily: edges[i] is where character i starts, edges[size] where the text ends.
    std::vector<int> edges;
    int line_height = 0;
    bool measured = false;
};

constexpr int kEditMargin = 2;

// The text as shown (password characters for ES_PASSWORD).
std::u32string ShownText(HWND hwnd, const Edit& e);
void Measure(HWND hwnd, Edit& e);
// Where character boundary 0 lies in client coordinates, and the text's top.
int TextOrigin(HWND hwnd, Edit& e);
int TextTop(HWND hwnd, Edit& e);
// Scrolls so that the caret is inside the box.
void KeepCaretVisible(HWND hwnd, Edit& e);
// Whether the text fits the box's width (edits without ES_AUTOHSCROLL take no more).
bool FitsWidth(HWND hwnd, Edit& e);
// The character boundary nearest to client x.
std::size_t BoundaryAt(HWND hwnd, Edit& e, int x);
// The caret's strip in client coordinates, for blinking repaints.
RECT CaretRect(HWND hwnd, Edit& e);

void PaintEdit(HWND hwnd, Edit& e);

} // namespace win32::controls
