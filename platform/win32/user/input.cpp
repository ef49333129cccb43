// Host events become messages: keys go to the focus window, characters ride on the
// key press that made them until TranslateMessage posts them, mouse events go to the
// window under the pointer (or the capture) as it is when they are retrieved, and the
// system's window events become system commands.
#include "win32/user/focus.h"
#include "win32/user/messages.h"
#include "win32/user/pad_keys.h"

#include "text/utf8.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace win32::user {

namespace {

Window* top_of_host(host::WindowId id)
{
    if (!id) return nullptr;
    for (HWND h : S().toplevels) {
        Window* w = Find(h);
        if (w && w->host_id == id) return w;
    }
    return nullptr;
}

void set_modifiers(std::array<BYTE, 256>& keys, unsigned mods)
{
    auto set = [&](int vk, bool down) { keys[vk] = BYTE((keys[vk] & 1) | (down ? 0x80 : 0)); };
    set(VK_SHIFT, mods & host::kShift);
    set(VK_CONTROL, mods & host::kCtrl);
    set(VK_MENU, mods & host::kAlt);
}

void apply_key(std::array<BYTE, 256>& keys, int vk, bool down)
{
    vk &= 0xFF;
    if (down) {
        if (!(keys[vk] & 0x80)) keys[vk] ^= 1;
        keys[vk] |= 0x80;
    } else {
        keys[vk] &= BYTE(~0x80);
    }
}

bool makes_own_character(WPARAM vk) { return vk == VK_BACK || vk == VK_TAB || vk == VK_RETURN || vk == VK_ESCAPE; }

void post_input(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, unsigned mods, LPARAM extra = 0)
{
    Queued q;
    q.msg = MakeMsg(hwnd, message, wparam, lparam);
    q.modifiers = mods;
    q.input = true;
    q.extra = extra;
    Post(std::move(q));
}

void key_down(const host::Event& e, LPARAM extra = 0)
{
    State& s = S();
    set_modifiers(s.async_keys, e.modifiers);
    apply_key(s.async_keys, e.key, true);
    bool alt = e.modifiers & host::kAlt, ctrl = e.modifiers & host::kCtrl;
    bool sys = (alt && !ctrl) || e.key == VK_F10 || (e.key == VK_MENU && !ctrl);
    HWND target = s.focus;
    if (!target) {
        target = s.active; // no focus: the active window hears the keys as system keys
        sys = true;
    }
    Window* w = Find(target);
    if (!w || !EnabledChain(w)) return;
    UINT message = sys ? WM_SYSKEYDOWN : WM_KEYDOWN;
    if (e.repeat && !s.queue.empty()) {
        Queued& back = s.queue.back();
        if (back.input && back.msg.message == message && back.msg.hwnd == target && back.msg.wParam == WPARAM(e.key) &&
            back.modifiers == e.modifiers && back.extra == extra && LOWORD(back.msg.lParam) < 0xFFFF) {
            back.msg.lParam = (back.msg.lParam + 1) | (LPARAM(1) << 30);
            s.fold_text_pending = !back.text.empty();
            return;
        }
    }
    LPARAM lp = 1 | (alt ? LPARAM(1) << 29 : 0) | (e.repeat ? LPARAM(1) << 30 : 0);
    post_input(target, message, WPARAM(e.key), lp, e.modifiers, extra);
}

void key_up(const host::Event& e, LPARAM extra = 0)
{
    State& s = S();
    set_modifiers(s.async_keys, e.modifiers);
    apply_key(s.async_keys, e.key, false);
    bool alt = e.modifiers & host::kAlt, ctrl = e.modifiers & host::kCtrl;
    bool sys = (alt && !ctrl) || e.key == VK_F10 || (e.key == VK_MENU && !ctrl);
    HWND target = s.focus;
    if (!target) {
        target = s.active;
        sys = true;
    }
    Window* w = Find(target);
    if (!w || !EnabledChain(w)) return;
    LPARAM lp = 1 | (alt ? LPARAM(1) << 29 : 0) | (LPARAM(1) << 30) | (LPARAM(1) << 31);
    post_input(target, sys ? WM_SYSKEYUP : WM_KEYUP, WPARAM(e.key), lp, e.modifiers, extra);
}

void text(const host::Event& e, bool folded_before)
{
    State& s = S();
    if (e.text.empty()) return;
    // The host types the letter of Alt+letter too: that is a system key (a menu's
    // mnemonic through WM_SYSCHAR), not a character. Ctrl+Alt still types.
    if ((s.async_keys[VK_MENU] & 0x80) && !(s.async_keys[VK_CONTROL] & 0x80)) return;
    if (!s.queue.empty()) {
        Queued& back = s.queue.back();
        bool key = back.input && back.msg.message == WM_KEYDOWN;
        if (folded_before && key && back.text == e.text) return; // the folded repeat's own characters
        if (key && back.text.empty() && !makes_own_character(back.msg.wParam) && !(back.modifiers & host::kCtrl)) {
            back.text = e.text;
            return;
        }
    }
    // Characters without a key press (an input method, a layout without the key): posted as they are.
    Window* w = Find(s.focus);
    if (!w || !EnabledChain(w)) return;
    for (char32_t cp : text::decode_utf8(e.text)) post_input(s.focus, WM_CHAR, WPARAM(cp), 1, e.modifiers);
}

// A pad's button as the key it stands for where the focus is when it goes down; its
// repeats and its release are that same key, wherever the focus has gone meanwhile.
void pad_button(const host::Event& e)
{
    auto& keys = S().pad_keys;
    const auto index = std::size_t(e.pad);
    if (index == 0 || index >= keys.size()) return;
    host::Event key = e;
    if (e.type == host::EventType::PadDown) {
        if (!e.repeat || !keys[index]) keys[index] = PadKey(e.pad, FocusAnswers());
        key.type = host::EventType::KeyDown;
        key.key = keys[index];
        key.repeat = e.repeat;
        if (key.key) key_down(key, kPadKeyInfo);
    } else {
        key.type = host::EventType::KeyUp;
        key.key = std::exchange(keys[index], 0);
        if (key.key) key_up(key, kPadKeyInfo);
    }
}

struct Hit {
    HWND hwnd = nullptr;
    int code = HTNOWHERE;
};

// Windows containing the point, front to back: children before their parent, upper
// siblings before lower ones. Hidden and disabled children are passed over, so a
// click on a disabled control reaches the window it sits on.
void windows_at(Window* w, gfx::Point screen, std::vector<HWND>& out)
{
    gfx::Point c = ScreenClientOrigin(w);
    gfx::Point in_client{screen.x - c.x, screen.y - c.y};
    if (gfx::Rect{0, 0, w->client.width(), w->client.height()}.contains(in_client)) {
        for (HWND h : w->children) {
            Window* child = Find(h);
            if (!child || !child->visible_flag() || (child->style & WS_DISABLED)) continue;
            if (child->rect.contains(in_client)) windows_at(child, screen, out);
        }
    }
    out.push_back(w->handle);
}

Hit hit_test(Window* top, gfx::Point screen)
{
    std::vector<HWND> candidates;
    windows_at(top, screen, candidates);
    for (HWND h : candidates) {
        if (!Find(h)) continue;
        auto code = int(SendMessageA(h, WM_NCHITTEST, 0, MAKELPARAM(short(screen.x), short(screen.y))));
        if (code != HTTRANSPARENT) return {h, code};
    }
    return {};
}

UINT button_message(host::EventType type, int button)
{
    UINT base = button == 3 ? WM_RBUTTONDOWN : button == 2 ? WM_MBUTTONDOWN : WM_LBUTTONDOWN;
    return type == host::EventType::MouseDown ? base : base + 1; // ...UP follows ...DOWN
}

unsigned button_flag(int button)
{
    return button == 1 ? MK_LBUTTON : button == 2 ? MK_MBUTTON : button == 3 ? MK_RBUTTON : 0;
}

UINT nonclient_message(UINT client_message) { return client_message - WM_MOUSEMOVE + WM_NCMOUSEMOVE; }

void mouse(const host::Event& e)
{
    State& s = S();
    Window* top = top_of_host(e.window);
    if (!top) return;
    gfx::Point screen{top->rect.left + e.pos.x, top->rect.top + e.pos.y};
    s.cursor = POINT{screen.x, screen.y};
    s.pointer_in = e.window;
    bool down = e.type == host::EventType::MouseDown, up = e.type == host::EventType::MouseUp;
    if (down) s.mouse_buttons |= button_flag(e.button);
    if (up) s.mouse_buttons &= ~button_flag(e.button);
    if (e.type == host::EventType::MouseMove)
        s.mouse_buttons = ((e.buttons & 1) ? MK_LBUTTON : 0) | ((e.buttons & 2) ? MK_MBUTTON : 0) |
                          ((e.buttons & 4) ? MK_RBUTTON : 0);
    for (int vk : {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON}) {
        unsigned flag = vk == VK_LBUTTON ? MK_LBUTTON : vk == VK_RBUTTON ? MK_RBUTTON : MK_MBUTTON;
        apply_key(s.async_keys, vk, (s.mouse_buttons & flag) != 0);
    }

    MouseInput in{e.type, e.window, screen, e.button, s.mouse_buttons, Host().now_ms()};
    if (e.type == host::EventType::MouseMove && !s.queue.empty()) {
        Queued& back = s.queue.back();
        if (back.mouse && back.mouse->type == host::EventType::MouseMove && back.modifiers == e.modifiers) {
            back.mouse = in; // only where the pointer is now matters
            back.msg.pt = s.cursor;
            return;
        }
    }
    Queued q;
    q.msg = MakeMsg(nullptr, 0, 0, 0);
    q.modifiers = e.modifiers;
    q.input = true;
    q.mouse = in;
    Post(std::move(q));
}

// The pointer left a host window: queued behind the mouse input before it.
void mouse_left(const host::Event& e)
{
    State& s = S();
    if (s.pointer_in == e.window) s.pointer_in = 0;
    if (!top_of_host(e.window)) return;
    Queued q;
    q.msg = MakeMsg(nullptr, 0, 0, 0);
    q.input = true;
    q.mouse = MouseInput{host::EventType::MouseLeave, e.window, {}, 0, s.mouse_buttons, Host().now_ms()};
    Post(std::move(q));
}

// A window tracking the pointer's leaving, when the pointer is now over something else
// (`over`: the window whose client area has it, nullptr for none): it hears so once.
std::optional<Queued> leave_message(HWND over)
{
    State& s = S();
    HWND tracked = s.leave_tracked;
    if (!tracked || tracked == over) return std::nullopt;
    s.leave_tracked = nullptr;
    if (!Find(tracked)) return std::nullopt;
    Queued q;
    q.msg = MakeMsg(tracked, WM_MOUSELEAVE, 0, 0);
    return q;
}

// Fills in the message of queued mouse input; false when no window takes it.
bool route_mouse(Queued& q)
{
    State& s = S();
    const MouseInput in = *q.mouse;
    q.mouse.reset();
    Window* top = top_of_host(in.window);
    if (!top) return false;
    if (in.type == host::EventType::MouseLeave) {
        // The pointer left the host window: a window in it tracking that hears so,
        // unless the capture holds the pointer.
        Window* tracked = Find(s.leave_tracked);
        if (!tracked || s.capture || TopLevelOf(tracked) != top) return false;
        auto leave = leave_message(nullptr);
        if (!leave) return false;
        q.msg = leave->msg;
        return true;
    }
    bool down = in.type == host::EventType::MouseDown;

    Hit hit;
    if (Window* cap = Find(s.capture)) {
        hit = {cap->handle, HTCLIENT};
    } else {
        if (!EnabledChain(top)) {
            // A window disabled by its modal dialog takes no input; a click brings the dialog forward.
            if (down)
                if (HWND popup = EnabledPopupOf(top->handle)) Activate(popup, WA_CLICKACTIVE);
            return false;
        }
        hit = hit_test(top, in.screen);
    }
    Window* w = Find(hit.hwnd);
    if (!w || !EnabledChain(w) || hit.code == HTNOWHERE || hit.code == HTERROR) return false;

    UINT message = in.type == host::EventType::MouseMove ? WM_MOUSEMOVE : button_message(in.type, in.button);
    if (down) {
        Window* wtop = TopLevelOf(w);
        if (s.active != wtop->handle && !(wtop->ex_style & WS_EX_NOACTIVATE)) {
            HWND target = w->handle, top_handle = wtop->handle;
            auto how = SendMessageA(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top_handle),
                                    MAKELPARAM(hit.code, message));
            if (how == MA_ACTIVATE || how == MA_ACTIVATEANDEAT) Activate(top_handle, WA_CLICKACTIVE);
            if (how == MA_ACTIVATEANDEAT || how == MA_NOACTIVATEANDEAT) return false;
            w = Find(target);
            if (!w) return false;
        }
    }

    WPARAM wp;
    LPARAM lp;
    if (hit.code == HTCLIENT) {
        gfx::Point c = ScreenClientOrigin(w);
        int x = in.screen.x - c.x, y = in.screen.y - c.y;
        if (down && (w->cls->style & CS_DBLCLKS)) {
            Click& last = s.last_click;
            if (last.hwnd == w->handle && last.message == message && in.time - last.time <= GetDoubleClickTime() &&
                std::abs(last.pt.x - in.screen.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                std::abs(last.pt.y - in.screen.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2) {
                message += 2; // ...DBLCLK follows ...UP
                last = Click{};
            } else {
                last = Click{w->handle, message, in.time, POINT{in.screen.x, in.screen.y}};
            }
        }
        wp =
            in.buttons | ((q.modifiers & host::kShift) ? MK_SHIFT : 0) | ((q.modifiers & host::kCtrl) ? MK_CONTROL : 0);
        lp = MAKELPARAM(short(x), short(y));
    } else {
        message = nonclient_message(message);
        wp = WPARAM(hit.code);
        lp = MAKELPARAM(short(in.screen.x), short(in.screen.y));
    }
    q.msg.hwnd = w->handle;
    q.msg.message = message;
    q.msg.wParam = wp;
    q.msg.lParam = lp;
    return true;
}

// The system's keyboard focus goes back to a window of ours that may hold it: the active
// one, else the frontmost that can be activated.
void focus_back()
{
    State& s = S();
    Window* active = Find(s.active);
    if (active && CanActivate(active) && !active->minimized) {
        // Its owners come back in front first: a dialog over its form, both above the
        // window the system raised.
        std::vector<host::WindowId> chain;
        for (Window* w = active; w; w = Find(w->owner))
            if (w->host_id && w->visible_flag() && !w->minimized) chain.push_back(w->host_id);
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) Host().focus_window(*it);
        return;
    }
    for (HWND h : s.toplevels) {
        Window* w = Find(h);
        if (CanActivate(w) && !w->minimized && Activate(h, WA_ACTIVE)) return;
    }
}

void focus_in(Window* top)
{
    if (!top) return;
    if (!EnabledChain(top)) {
        // A disabled window never holds the keyboard (the window manager gave it the focus
        // on a click): its modal dialog takes it, or the window that had it.
        if (HWND popup = EnabledPopupOf(top->handle)) {
            Window* p = Find(popup);
            if (S().active == popup) {
                if (p->host_id) Host().focus_window(p->host_id);
            } else {
                Activate(popup, WA_ACTIVE);
            }
        } else {
            focus_back();
        }
        return;
    }
    if (S().active != top->handle) Activate(top->handle, WA_ACTIVE);
}

} // namespace

void ConvertHostEvent(const host::Event& e)
{
    State& s = S();
    bool folded_before = s.fold_text_pending;
    s.fold_text_pending = false;
    Window* w = top_of_host(e.window);
    switch (e.type) {
    case host::EventType::KeyDown: key_down(e); break;
    case host::EventType::KeyUp: key_up(e); break;
    case host::EventType::Text: text(e, folded_before); break;
    case host::EventType::MouseDown:
    case host::EventType::MouseUp:
    case host::EventType::MouseMove: mouse(e); break;
    case host::EventType::MouseLeave: mouse_left(e); break;
    case host::EventType::Close:
        if (w && EnabledChain(w)) PostMessageA(w->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    case host::EventType::Minimized:
        if (w && !w->minimized) PostMessageA(w->handle, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        break;
    case host::EventType::Restored:
        if (w && w->minimized) PostMessageA(w->handle, WM_SYSCOMMAND, SC_RESTORE, 0);
        break;
    case host::EventType::Moved:
        if (w && (e.pos.x != w->rect.left || e.pos.y != w->rect.top))
            SetWindowPos(w->handle, nullptr, e.pos.x, e.pos.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        break;
    case host::EventType::FocusIn:
        s.focus_left = nullptr; // the focus moved between our windows: no deactivation of its own
        focus_in(w);
        break;
    case host::EventType::FocusOut:
        if (w && s.active == w->handle) s.focus_left = w->handle;
        break;
    case host::EventType::Exposed:
        if (w) w->surface.damage_all();
        break;
    case host::EventType::Quit: PostQuitMessage(0); break;
    case host::EventType::PadDown:
    case host::EventType::PadUp: pad_button(e); break;
    }
}

void SettleFocusLoss()
{
    State& s = S();
    HWND left = std::exchange(s.focus_left, nullptr);
    if (left && s.active == left) Deactivate();
}

std::optional<std::size_t> RouteMouseAt(std::size_t index)
{
    auto& queue = S().queue;
    Queued q = std::move(queue[index]);
    queue.erase(queue.begin() + std::ptrdiff_t(index));
    bool leaving = q.mouse->type == host::EventType::MouseLeave;
    // Routing may call window procedures (hit tests, activation), which may queue more.
    bool routed = route_mouse(q);
    std::optional<Queued> leave;
    if (!leaving) {
        bool client = q.msg.message >= WM_MOUSEFIRST && q.msg.message <= WM_MOUSELAST;
        leave = leave_message(routed && client ? q.msg.hwnd : nullptr);
    }
    index = std::min(index, queue.size());
    if (leave) {
        // The window the pointer left hears it before the one it went to.
        queue.insert(queue.begin() + std::ptrdiff_t(index), std::move(*leave));
        if (routed) queue.insert(queue.begin() + std::ptrdiff_t(index) + 1, std::move(q));
        return index;
    }
    if (!routed) return std::nullopt;
    queue.insert(queue.begin() + std::ptrdiff_t(index), std::move(q));
    return index;
}

void NoteRetrieved(const Queued& q)
{
    if (!q.input) return;
    State& s = S();
    set_modifiers(s.keys, q.modifiers);
    UINT m = q.msg.message;
    if (m == WM_KEYDOWN || m == WM_SYSKEYDOWN) apply_key(s.keys, int(q.msg.wParam), true);
    if (m == WM_KEYUP || m == WM_SYSKEYUP) apply_key(s.keys, int(q.msg.wParam), false);
    if (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) {
        apply_key(s.keys, VK_LBUTTON, q.msg.wParam & MK_LBUTTON);
        apply_key(s.keys, VK_RBUTTON, q.msg.wParam & MK_RBUTTON);
        apply_key(s.keys, VK_MBUTTON, q.msg.wParam & MK_MBUTTON);
    }
}

} // namespace win32::user

using namespace win32::user;

SHORT GetKeyState(int vk)
{
    BYTE k = S().keys[std::size_t(vk & 0xFF)];
    return SHORT(((k & 0x80) ? 0x8000 : 0) | (k & 1));
}

SHORT GetAsyncKeyState(int vk)
{
    BYTE k = S().async_keys[std::size_t(vk & 0xFF)];
    return SHORT((k & 0x80) ? 0x8000 : 0);
}

HWND SetCapture(HWND hwnd)
{
    State& s = S();
    HWND old = s.capture;
    if (!Find(hwnd)) return old;
    s.capture = hwnd;
    if (old && old != hwnd && Find(old)) SendMessageA(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
    return old;
}

BOOL ReleaseCapture(void)
{
    State& s = S();
    HWND old = s.capture;
    s.capture = nullptr;
    if (old && Find(old)) SendMessageA(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture(void) { return S().capture; }

BOOL TrackMouseEvent(LPTRACKMOUSEEVENT tme)
{
    State& s = S();
    if (!tme || tme->cbSize < sizeof(TRACKMOUSEEVENT) || !Find(tme->hwndTrack)) {
        s.last_error = ERROR_INVALID_PARAMETER;
        return FALSE;
    }
    if (!(tme->dwFlags & TME_LEAVE)) return TRUE; // hovering is not reported
    if (tme->dwFlags & TME_CANCEL) {
        if (s.leave_tracked == tme->hwndTrack) s.leave_tracked = nullptr;
        return TRUE;
    }
    // Asked while the pointer is elsewhere already: the window hears so at once.
    if (!s.pointer_in || WindowFromPoint(s.cursor) != tme->hwndTrack) {
        if (s.leave_tracked == tme->hwndTrack) s.leave_tracked = nullptr;
        PostMessageA(tme->hwndTrack, WM_MOUSELEAVE, 0, 0);
        return TRUE;
    }
    s.leave_tracked = tme->hwndTrack;
    return TRUE;
}

BOOL GetCursorPos(LPPOINT pt)
{
    if (!pt) return FALSE;
    *pt = S().cursor;
    return TRUE;
}

UINT GetDoubleClickTime(void) { return 500; }

HWND WindowFromPoint(POINT pt)
{
    gfx::Point p{pt.x, pt.y};
    for (HWND h : S().toplevels) {
        Window* w = Find(h);
        if (!w || !w->visible_flag() || w->minimized || !w->rect.contains(p)) continue;
        for (;;) {
            gfx::Point c = ScreenClientOrigin(w);
            gfx::Point in_client{p.x - c.x, p.y - c.y};
            Window* deeper = nullptr;
            if (gfx::Rect{0, 0, w->client.width(), w->client.height()}.contains(in_client)) {
                for (HWND ch : w->children) {
                    Window* child = Find(ch);
                    if (child && child->visible_flag() && !(child->style & WS_DISABLED) &&
                        child->rect.contains(in_client)) {
                        deeper = child;
                        break;
                    }
                }
            }
            if (!deeper) return w->handle;
            w = deeper;
        }
    }
    return nullptr;
}

HWND ChildWindowFromPoint(HWND parent, POINT pt)
{
    Window* w = Find(parent);
    if (!w) return nullptr;
    gfx::Rect whole{-w->client.left, -w->client.top, w->rect.width() - w->client.left,
                    w->rect.height() - w->client.top};
    gfx::Point p{pt.x, pt.y};
    if (!whole.contains(p)) return nullptr;
    for (HWND h : w->children) {
        Window* child = Find(h);
        if (child && child->rect.contains(p)) return h;
    }
    return parent;
}
