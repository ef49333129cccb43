/*
 * Lays out, hit-tests and paints the non-client area that the layer draws itself. LayoutFrame
 * turns style bits and system metrics into geometry: frame, caption with its buttons and icon,
 * menu bar, edges and scroll strips are peeled off the window rectangle, leaving the client
 * rectangle. HitTestFrame, MenuBarRect and PaintFrame each call it again for the window's current
 * size, so the hit areas match the picture. FrameInsets gives the same widths from a style alone,
 * for sizing a window around a client rectangle. Menu bar height and drawing go through the
 * MenuBar hooks when they are set, with SM_CYMENU and a plain fill otherwise.
 */
#include "win32/user/nonclient.h"

#include "win32/resources/icon.h"
#include "win32/user/hooks.h"
#include "win32/user/state.h"

#include <algorithm>

namespace win32::user {

namespace {

// Width of a border on the left and right (x) and on the top and bottom (y); zero means no border.
struct Border {
    int x = 0, y = 0;
};

// The outer frame (sizing, dialog or thin border), then the client or static edge inside it.
Border frame_border(DWORD style, DWORD ex)
{
    Border b;
    // Exactly one outer frame is chosen, in the order sizing, then dialog, then thin. With the
    // default metrics, WS_THICKFRAME|WS_BORDER gives 4 by 4, not 5.
    if (style & WS_THICKFRAME) {
        b = {GetSystemMetrics(SM_CXFRAME), GetSystemMetrics(SM_CYFRAME)};
    } else if ((style & WS_DLGFRAME) || (ex & WS_EX_DLGMODALFRAME)) {
        b = {GetSystemMetrics(SM_CXDLGFRAME), GetSystemMetrics(SM_CYDLGFRAME)};
    } else if (style & WS_BORDER) {
        b = {GetSystemMetrics(SM_CXBORDER), GetSystemMetrics(SM_CYBORDER)};
    }
    return b;
}

Border edge_border(DWORD ex)
{
    Border b;
    // Both edges add up when both are set: with the default metrics, a client edge of 2 plus a
    // static edge of 1 gives 3 on each side.
    if (ex & WS_EX_CLIENTEDGE) {
        b.x += GetSystemMetrics(SM_CXEDGE);
        b.y += GetSystemMetrics(SM_CYEDGE);
    }
    if (ex & WS_EX_STATICEDGE) {
        b.x += GetSystemMetrics(SM_CXBORDER);
        b.y += GetSystemMetrics(SM_CYBORDER);
    }
    return b;
}

int caption_height(DWORD ex) { return GetSystemMetrics((ex & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION); }

int menu_bar_height(const Window& w, int width)
{
    const MenuBarHooks& hooks = MenuBar();
    // The hook measures the bar for the width it is given; without the hook the bar is one
    // SM_CYMENU line.
    if (hooks.height) return hooks.height(w.handle, w.menu, width);
    return GetSystemMetrics(SM_CYMENU);
}

} // namespace

// Both bits of WS_CAPTION must be set, so a style with WS_BORDER alone has no caption.
bool HasCaption(DWORD style) { return (style & WS_CAPTION) == WS_CAPTION; }

FrameLayout LayoutFrame(const Window& w, int width, int height)
{
    FrameLayout f;
    Border fb = frame_border(w.style, w.ex_style);
    Border eb = edge_border(w.ex_style);
    // The caption and menu bar lie inside the outer frame only, so the top edge width is added
    // after them (line "top += eb.y"). The left, right and bottom sides take the edge at once.
    int left = fb.x + eb.x, top = fb.y, right = width - fb.x - eb.x, bottom = height - fb.y - eb.y;

    if (HasCaption(w.style)) {
        int ch = caption_height(w.ex_style);
        // The caption rectangle stops one line short of ch; that line is the separator painted
        // below it. With a caption of 18 at top 4, the client part starts at 22.
        f.caption = {fb.x, top, width - fb.x, top + ch - 1};
        top += ch;
        if (w.style & WS_SYSMENU) {
            // Buttons are 2 narrower and 4 shorter than the caption, 1 below its top, and laid
            // right to left: the close box 2 from the right, then a 2-pixel gap, then the maximise
            // and minimise boxes touching. With ch 18 the boxes are 16x14.
            int bw = ch - 2, bh = ch - 4, by = f.caption.top + 1;
            f.close_box = gfx::Rect::from_size(f.caption.right - 2 - bw, by, bw, bh);
            int next = f.close_box.left - 2;
            if (w.style & WS_MAXIMIZEBOX) {
                f.max_box = gfx::Rect::from_size(next - bw, by, bw, bh);
                next = f.max_box.left;
            }
            if (w.style & WS_MINIMIZEBOX) f.min_box = gfx::Rect::from_size(next - bw, by, bw, bh);
            // Room for an icon is kept only when the class has an icon that has an image at size
            // 16. Its side is the small-icon metric capped at ch-2, centred vertically.
            if (w.cls && IconImageOf(w.cls->icon_small ? w.cls->icon_small : w.cls->icon, 16)) {
                int s = std::min(GetSystemMetrics(SM_CXSMICON), ch - 2);
                f.icon = gfx::Rect::from_size(f.caption.left + 1, f.caption.top + (f.caption.height() - s) / 2, s, s);
            }
        }
    }
    // Only a top-level window with a non-null menu field gets a bar; for a child the field is
    // ignored here.
    if (!w.is_child() && w.menu) {
        int mh = menu_bar_height(w, width - 2 * fb.x);
        f.menu_bar = {fb.x, top, width - fb.x, top + mh};
        top += mh;
    }
    top += eb.y;
    // When both strips exist, the vertical one stops above the horizontal one, leaving the corner
    // square that PaintFrame fills.
    if (w.style & WS_VSCROLL) {
        int sw = GetSystemMetrics(SM_CXVSCROLL);
        int sh = (w.style & WS_HSCROLL) ? GetSystemMetrics(SM_CYHSCROLL) : 0;
        f.vscroll = {right - sw, top, right, bottom - sh};
        right -= sw;
    }
    if (w.style & WS_HSCROLL) {
        int sh = GetSystemMetrics(SM_CYHSCROLL);
        f.hscroll = {left, bottom - sh, right, bottom};
        bottom -= sh;
    }
    // Clamping gives a window too small for its frame an empty client rectangle instead of an
    // inverted one.
    f.client = {left, top, std::max(left, right), std::max(top, bottom)};
    return f;
}

// Unlike LayoutFrame, this always counts a one-line SM_CYMENU menu, whatever the hook says. The
// four widths come back in the Rect's fields, not as a rectangle. With the default metrics,
// WS_OVERLAPPEDWINDOW without a menu gives 4, 22, 4, 4.
gfx::Rect FrameInsets(DWORD style, DWORD ex_style, bool menu)
{
    Border fb = frame_border(style, ex_style);
    Border eb = edge_border(ex_style);
    gfx::Rect in{fb.x + eb.x, fb.y + eb.y, fb.x + eb.x, fb.y + eb.y};
    if (HasCaption(style)) in.top += caption_height(ex_style);
    if (menu) in.top += GetSystemMetrics(SM_CYMENU);
    if (style & WS_VSCROLL) in.right += GetSystemMetrics(SM_CXVSCROLL);
    if (style & WS_HSCROLL) in.bottom += GetSystemMetrics(SM_CYHSCROLL);
    return in;
}

// The buttons and icon lie inside the caption, so they are tested before it. Anything inside the
// window but in no part is HTBORDER; no sizing-edge codes are made here.
int HitTestFrame(const Window& w, gfx::Point p)
{
    if (!gfx::Rect{0, 0, w.rect.width(), w.rect.height()}.contains(p)) return HTNOWHERE;
    if (w.client.contains(p)) return HTCLIENT;
    FrameLayout f = LayoutFrame(w, w.rect.width(), w.rect.height());
    if (f.close_box.contains(p)) return HTCLOSE;
    if (f.min_box.contains(p)) return HTMINBUTTON;
    if (f.max_box.contains(p)) return HTMAXBUTTON;
    if (f.icon.contains(p)) return HTSYSMENU;
    gfx::Rect caption = f.caption;
    if (!caption.empty()) ++caption.bottom; // the separating line belongs to it
    if (caption.contains(p)) return HTCAPTION;
    if (f.menu_bar.contains(p)) return HTMENU;
    if (f.vscroll.contains(p)) return HTVSCROLL;
    if (f.hscroll.contains(p)) return HTHSCROLL;
    return HTBORDER;
}

// The bar is given in window coordinates. The result is false for an unknown window or when the
// layout has no bar.
bool MenuBarRect(HWND hwnd, RECT* bar)
{
    Window* w = Find(hwnd);
    if (!w || !bar) return false;
    gfx::Rect r = LayoutFrame(*w, w->rect.width(), w->rect.height()).menu_bar;
    if (r.empty()) return false;
    *bar = ToRECT(r);
    return true;
}

void PaintFrameNow(HWND hwnd)
{
    Window* w = Find(hwnd);
    if (!w || !VisibleChain(w)) return;
    // The dirty mark is cleared first, so the queued paint path does not draw the frame again.
    w->frame_dirty = false;
    SendMessageA(hwnd, WM_NCPAINT, 1, 0);
}

// The window procedure, not HitTestFrame, answers, so a window that overrides WM_NCHITTEST decides
// whether the host may drag it. The point is moved to screen coordinates and each coordinate is
// cut to 16 bits for lParam. Only the first top-level window with this host id is asked.
bool IsCaptionPoint(host::WindowId id, gfx::Point window_point)
{
    for (HWND h : S().toplevels) {
        Window* w = Find(h);
        if (!w || w->host_id != id) continue;
        // A disabled window (behind its modal dialog) is not moved by the window manager either.
        if (!EnabledChain(w)) return false;
        // The window says where its caption is: one that cannot be moved answers otherwise.
        gfx::Point o = ScreenWindowOrigin(w);
        LRESULT hit =
            SendMessageA(h, WM_NCHITTEST, 0, MAKELPARAM(short(o.x + window_point.x), short(o.y + window_point.y)));
        return hit == HTCAPTION;
    }
    return false;
}

namespace {

void fill(HDC dc, const gfx::Rect& r, int color)
{
    // Absent layout parts are empty rectangles, so callers pass them without checking.
    if (r.empty()) return;
    RECT rc = ToRECT(r);
    FillRect(dc, &rc, GetSysColorBrush(color));
}

// Fills the band between `outer` and `inner` (inner lies inside outer).
void fill_ring(HDC dc, const gfx::Rect& outer, const gfx::Rect& inner, int color)
{
    // The top and bottom bands span the full width and the sides only the inner height, so no
    // corner is filled twice.
    fill(dc, {outer.left, outer.top, outer.right, inner.top}, color);
    fill(dc, {outer.left, inner.bottom, outer.right, outer.bottom}, color);
    fill(dc, {outer.left, inner.top, inner.left, inner.bottom}, color);
    fill(dc, {inner.right, inner.top, outer.right, inner.bottom}, color);
}

gfx::Rect shrink(const gfx::Rect& r, int dx, int dy) { return {r.left + dx, r.top + dy, r.right - dx, r.bottom - dy}; }

// Paints the outer frame and narrows r to what lies inside it, for the parts painted after it. A
// sizing or dialog frame gets a 2-pixel raised edge, with the rest of its width filled in the face
// colour; a frame of 4 is 2 edge plus 2 face. A thin border is one ring in the frame colour.
void paint_border(HDC dc, const Window& w, gfx::Rect& r)
{
    Border fb = frame_border(w.style, w.ex_style);
    if ((w.style & WS_THICKFRAME) || (w.style & WS_DLGFRAME) || (w.ex_style & WS_EX_DLGMODALFRAME)) {
        RECT rc = ToRECT(r);
        DrawEdge(dc, &rc, EDGE_RAISED, BF_RECT);
        gfx::Rect inner = shrink(r, fb.x, fb.y);
        fill_ring(dc, shrink(r, 2, 2), inner, COLOR_3DFACE);
        r = inner;
    } else if (w.style & WS_BORDER) {
        gfx::Rect inner = shrink(r, fb.x, fb.y);
        fill_ring(dc, r, inner, COLOR_WINDOWFRAME);
        r = inner;
    }
}

void paint_edges(HDC dc, const Window& w, gfx::Rect r)
{
    RECT rc = ToRECT(r);
    // BF_ADJUST shrinks rc after the client edge, so a static edge, when both are set, is drawn
    // just inside it.
    if (w.ex_style & WS_EX_CLIENTEDGE) DrawEdge(dc, &rc, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    if (w.ex_style & WS_EX_STATICEDGE) DrawEdge(dc, &rc, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
}

void line(HDC dc, int x0, int y0, int x1, int y1)
{
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
}

void paint_button(HDC dc, const gfx::Rect& box, int kind, bool pressed)
{
    if (box.empty()) return;
    RECT rc = ToRECT(box);
    DrawEdge(dc, &rc, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE);
    // A pressed glyph moves one pixel down and right, following the sunken edge.
    int shift = pressed ? 1 : 0;
    int cx = box.left + box.width() / 2 + shift, cy = box.top + box.height() / 2 + shift;
    HGDIOBJ old_pen = SelectObject(dc, GetStockObject(BLACK_PEN));
    switch (kind) {
    case HTCLOSE: // an X two pixels wide
        for (int dx = 0; dx < 2; ++dx) {
            line(dc, cx - 4 + dx, cy - 4, cx + 3 + dx, cy + 3);
            line(dc, cx + 2 + dx, cy - 4, cx - 5 + dx, cy + 3);
        }
        break;
    case HTMINBUTTON: {
        RECT bar{cx - 4, cy + 2, cx + 2, cy + 4};
        FillRect(dc, &bar, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        break;
    }
    case HTMAXBUTTON: {
        RECT outer{cx - 5, cy - 5, cx + 4, cy + 4};
        FillRect(dc, &outer, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        RECT inner{cx - 4, cy - 3, cx + 3, cy + 3};
        FillRect(dc, &inner, GetSysColorBrush(COLOR_3DFACE));
        break;
    }
    default: break;
    }
    SelectObject(dc, old_pen);
}

void paint_icon(HDC dc, const Window& w, const gfx::Rect& where, COLORREF behind)
{
    HICON handle = w.cls->icon_small ? w.cls->icon_small : w.cls->icon;
    // Drawing through DrawIconFine is tried first. Only when it fails is the icon image for the
    // box width sampled by hand.
    if (DrawIconFine(dc, handle, ToRECT(where), behind)) return;
    const rc::IconImage* icon = IconImageOf(handle, where.width());
    if (!icon || icon->color.width() <= 0 || icon->color.height() <= 0) return;
    // Scaled to the caption's icon size (nearest pixel), blended over the caption.
    for (int y = 0; y < where.height(); ++y)
        for (int x = 0; x < where.width(); ++x) {
            // Nearest-pixel sampling: a 32-pixel image in a 16-pixel box takes every second pixel.
            // Alpha 255 gives the icon's colour, 0 gives the caption colour behind it.
            int sx = x * icon->color.width() / where.width(), sy = y * icon->color.height() / where.height();
            gfx::Pixel p = icon->color.at(sx, sy);
            int a = icon->alpha_at(sx, sy);
            auto mix = [&](int fg, int bg) { return (fg * a + bg * (255 - a)) / 255; };
            SetPixel(dc, where.left + x, where.top + y,
                     RGB(mix((p >> 16) & 255, GetRValue(behind)), mix((p >> 8) & 255, GetGValue(behind)),
                         mix(p & 255, GetBValue(behind))));
        }
}

void paint_caption(HDC dc, const Window& w, const FrameLayout& f)
{
    // Colours follow active_look, not whichever window is actually active.
    bool active = w.active_look;
    int caption_colour = active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION;
    fill(dc, f.caption, caption_colour);
    // The separator is the one line just below the caption rectangle, which LayoutFrame left for
    // it.
    fill(dc, {f.caption.left, f.caption.bottom, f.caption.right, f.caption.bottom + 1}, COLOR_3DFACE);
    int text_left = f.caption.left + 2;
    if (!f.icon.empty()) {
        paint_icon(dc, w, f.icon, GetSysColor(caption_colour));
        text_left = f.icon.right + 2;
    }
    // The title stops 2 pixels before the leftmost button present.
    int text_right = f.caption.right - 2;
    for (const gfx::Rect& b : {f.close_box, f.max_box, f.min_box})
        if (!b.empty()) text_right = std::min(text_right, b.left - 2);

    // A bold font of character height 11 (the negative value) is created and deleted on each
    // paint.
    HFONT font = CreateFontA(-11, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "MS Sans Serif");
    HGDIOBJ old_font = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    RECT tr{text_left, f.caption.top, text_right, f.caption.bottom};
    if (tr.right > tr.left) DrawTextA(dc, w.text.c_str(), -1, &tr, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    SelectObject(dc, old_font);
    DeleteObject(font);

    paint_button(dc, f.close_box, HTCLOSE, w.pressed_button == HTCLOSE);
    paint_button(dc, f.max_box, HTMAXBUTTON, w.pressed_button == HTMAXBUTTON);
    paint_button(dc, f.min_box, HTMINBUTTON, w.pressed_button == HTMINBUTTON);
}

} // namespace

void PaintFrame(HWND hwnd)
{
    Window* w = Find(hwnd);
    if (!w) return;
    HDC dc = GetWindowDC(hwnd);
    if (!dc) return;
    FrameLayout f = LayoutFrame(*w, w->rect.width(), w->rect.height());
    // Each part paints only its own rectangle, and r shrinks as the border is drawn.
    gfx::Rect r{0, 0, w->rect.width(), w->rect.height()};
    paint_border(dc, *w, r);
    if (!f.caption.empty()) paint_caption(dc, *w, f);
    if (!f.menu_bar.empty()) {
        const MenuBarHooks& hooks = MenuBar();
        if (hooks.draw) {
            hooks.draw(hwnd, w->menu, dc, ToRECT(f.menu_bar));
            // The hook can run code that destroys the window, so the window is looked up again,
            // and the rest is skipped when it is gone.
            w = Find(hwnd);
        } else {
            fill(dc, f.menu_bar, COLOR_MENU);
        }
    }
    if (w) {
        // Edges sit between everything above and the client area (scroll strips included).
        gfx::Rect edge_area{r.left,
                            f.menu_bar.empty() ? (f.caption.empty() ? r.top : f.caption.bottom + 1) : f.menu_bar.bottom,
                            r.right, r.bottom};
        paint_edges(dc, *w, edge_area);
        fill(dc, f.vscroll, COLOR_SCROLLBAR);
        fill(dc, f.hscroll, COLOR_SCROLLBAR);
        if (!f.vscroll.empty() && !f.hscroll.empty())
            fill(dc, {f.vscroll.left, f.hscroll.top, f.vscroll.right, f.hscroll.bottom}, COLOR_3DFACE);
    }
    ReleaseDC(hwnd, dc);
}

} // namespace win32::user
