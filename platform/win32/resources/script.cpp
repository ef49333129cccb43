// The statements of a resource script, with the styles a resource compiler adds.
#include "win32api/resource_script.h"

#include <algorithm>

namespace win32::rc {

using namespace bits;

// Popup and separator items add their kind's bit to the stored options; command items report the
// options unchanged.
UINT MenuItem::flags() const
{
    switch (kind) {
    case Kind::Popup: return options | kMenuPopup;
    case Kind::Separator: return options | kMenuSeparator;
    default: return options;
    }
}

MenuItem MENUITEM(std::string text, UINT id, UINT options)
{
    return {MenuItem::Kind::Command, std::move(text), id, options, {}};
}

MenuItem MENUITEM_SEPARATOR() { return {MenuItem::Kind::Separator, {}, 0, 0, {}}; }

MenuItem POPUP(std::string text, std::vector<MenuItem> items, UINT options)
{
    return {MenuItem::Kind::Popup, std::move(text), 0, options, std::move(items)};
}

namespace {

// Every control gets child and visible styles, and each macro's defaults are ORed with the
// caller's style, so a caller can add bits but cannot remove a default.
DialogControl make(const char* class_name, Name text, int id, int x, int y, int cx, int cy, DWORD defaults, DWORD style,
                   DWORD ex_style)
{
    return {class_name, std::move(text), id, x, y, cx, cy, kChild | kVisible | defaults | style, ex_style};
}

} // namespace

DialogControl LTEXT(Name text, int id, int x, int y, int cx, int cy, DWORD style, DWORD ex_style)
{
    return make("static", std::move(text), id, x, y, cx, cy, kStaticLeft | kGroup, style, ex_style);
}
DialogControl RTEXT(Name text, int id, int x, int y, int cx, int cy, DWORD style, DWORD ex_style)
{
    return make("static", std::move(text), id, x, y, cx, cy, kStaticRight | kGroup, style, ex_style);
}
DialogControl CTEXT(Name text, int id, int x, int y, int cx, int cy, DWORD style, DWORD ex_style)
{
    return make("static", std::move(text), id, x, y, cx, cy, kStaticCenter | kGroup, style, ex_style);
}
DialogControl PUSHBUTTON(Name text, int id, int x, int y, int cx, int cy, DWORD style, DWORD ex_style)
{
    return make("button", std::move(text), id, x, y, cx, cy, kPushButton | kTabStop, style, ex_style);
}
DialogControl DEFPUSHBUTTON(Name text, int id, int x, int y, int cx, int cy, DWORD style, DWORD ex_style)
{
    return make("button", std::move(text), id, x, y, cx, cy, kDefPushButton | kTabStop, style, ex_style);
}
DialogControl GROUPBOX(Name text, int id, int x, int y, int cx, int cy, DWORD style, DWORD ex_style)
{
    return make("button", std::move(text), id, x, y, cx, cy, kGroupBox, style, ex_style);
}
DialogControl AUTOCHECKBOX(Name text, int id, int x, int y, int cx, int cy, DWORD style, DWORD ex_style)
{
    return make("button", std::move(text), id, x, y, cx, cy, kAutoCheckBox | kTabStop, style, ex_style);
}
DialogControl EDITTEXT(int id, int x, int y, int cx, int cy, DWORD style, DWORD ex_style)
{
    // Edit and scroll bar controls take no text, so an empty Name is stored.
    return make("edit", Name(""), id, x, y, cx, cy, kEditLeft | kBorder | kTabStop, style, ex_style);
}
DialogControl SCROLLBAR(int id, int x, int y, int cx, int cy, DWORD style, DWORD ex_style)
{
    return make("scrollbar", Name(""), id, x, y, cx, cy, kScrollHorizontal, style, ex_style);
}
DialogControl CONTROL(Name text, int id, std::string class_name, DWORD style, int x, int y, int cx, int cy,
                      DWORD ex_style)
{
    // CONTROL adds only child and visible; the class and the rest of the style come entirely from
    // the caller.
    return {std::move(class_name), std::move(text), id, x, y, cx, cy, kChild | kVisible | style, ex_style};
}

Resource MENU(Name id, std::vector<MenuItem> items)
{
    return {Name(RT_MENU), std::move(id), MenuTemplate{std::move(items)}};
}

Resource ACCELERATORS(Name id, std::vector<Accelerator> entries)
{
    return {Name(RT_ACCELERATOR), std::move(id), AcceleratorTable{std::move(entries)}};
}

Resource BITMAP(Name id, std::function<gfx::Surface()> make)
{
    // Nothing is drawn here: make runs at the first lookup, and the double-size maker starts
    // empty.
    return {Name(RT_BITMAP), std::move(id), BitmapSource{std::move(make), {}}};
}

Resource BITMAP(Name id, int width, int height, std::span<const std::uint32_t> pixels)
{
    // The lambda captures the span by value, which is only a view, so the caller's pixel array
    // must outlive the registration.
    return BITMAP(std::move(id), [width, height, pixels] {
        // Negative dimensions count as zero, giving a count of 0.
        const std::size_t count = std::size_t(std::max(width, 0)) * std::size_t(std::max(height, 0));
        // When every pixel fits in 24 bits the caller's array is borrowed without copying; a pixel
        // such as 0xFF112233 forces the masked copy below.
        if (pixels.size() >= count && std::all_of(pixels.begin(), pixels.begin() + std::ptrdiff_t(count),
                                                  [](std::uint32_t p) { return p <= 0xFFFFFF; }))
            return gfx::Surface::borrowing(width, height, pixels.data());
        gfx::Surface s(width, height); // a copy, without stray bits above the colour
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                std::size_t i = std::size_t(y) * std::size_t(width) + std::size_t(x);
                // Pixels past the span's end become black.
                s.set(x, y, i < pixels.size() ? pixels[i] & 0xffffff : 0);
            }
        return s;
    });
}

Resource BITMAP(Name id, int width, int height, std::span<const std::uint32_t> pixels,
                std::span<const std::uint32_t> double_pixels)
{
    Resource r = BITMAP(std::move(id), width, height, pixels);
    std::get<BitmapSource>(r.content).make_double = [width, height, double_pixels] {
        gfx::Surface s(2 * width, 2 * height);
        // The double image needs 4 * width * height pixels, e.g. 16 for a 2 x 2 bitmap; fewer give
        // an empty surface, which FindDoubleBitmap reports as none.
        if (double_pixels.size() < std::size_t(4) * std::size_t(width) * std::size_t(height)) return gfx::Surface();
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x)
                s.set(x, y, double_pixels[std::size_t(y) * std::size_t(s.width()) + std::size_t(x)] & 0xffffff);
        return s;
    };
    return r;
}

Resource ICON(Name id, std::function<std::vector<IconImage>()> make)
{
    return {Name(RT_GROUP_ICON), std::move(id), IconSource{std::move(make)}};
}

Resource ICON(Name id, std::vector<IconImage> images)
{
    // The images move into the lambda, which returns a copy each time it runs.
    return ICON(std::move(id), [images = std::move(images)] { return images; });
}

IconImage ICONIMAGE(int width, int height, std::span<const std::uint32_t> pixels, std::span<const std::uint8_t> alpha)
{
    IconImage image{gfx::Surface(width, height), {}};
    std::size_t count = std::size_t(width) * std::size_t(height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::size_t i = std::size_t(y) * std::size_t(width) + std::size_t(x);
            image.color.set(x, y, i < pixels.size() ? pixels[i] & 0xffffff : 0);
        }
    // With no alpha given the vector stays empty; a short alpha span is padded with zeros to one
    // byte per pixel.
    if (!alpha.empty()) {
        image.alpha.assign(count, 0);
        std::copy_n(alpha.begin(), std::min(count, alpha.size()), image.alpha.begin());
    }
    return image;
}

Resource ICON(Name id, int size, std::span<const std::uint32_t> argb)
{
    // Unlike the BITMAP overloads, the pixels are copied at registration, so the caller's span
    // need not outlive it.
    std::vector<std::uint32_t> copy(argb.begin(), argb.end());
    return ICON(std::move(id), [size, copy = std::move(copy)] {
        IconImage image{gfx::Surface(size, size), std::vector<std::uint8_t>(std::size_t(size) * std::size_t(size))};
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                std::size_t i = std::size_t(y) * std::size_t(size) + std::size_t(x);
                std::uint32_t p = i < copy.size() ? copy[i] : 0;
                image.color.set(x, y, p & 0xffffff);
                // The top byte of each ARGB pixel becomes its alpha: 0x80FFFFFF gives white at
                // alpha 128.
                image.alpha[i] = std::uint8_t(p >> 24);
            }
        return std::vector<IconImage>{std::move(image)};
    });
}

Resource RESOURCE(Name type, Name id, std::span<const std::uint8_t> bytes)
{
    return {std::move(type), std::move(id), std::vector<std::uint8_t>(bytes.begin(), bytes.end())};
}

DIALOG::DIALOG(Name id, int x, int y, int cx, int cy) : id_(std::move(id))
{
    t_.x = x;
    t_.y = y;
    t_.cx = cx;
    t_.cy = cy;
}

DIALOG&& DIALOG::STYLE(DWORD style) &&
{
    // STYLE replaces the style but keeps the caption and font bits set by CAPTION and FONT, so
    // these calls may come in any order.
    t_.style = style | (t_.style & (kCaption | kSetFont));
    // Marks the style as given, which stops the default being added on conversion.
    styled_ = true;
    // The rvalue qualifier lets calls chain on a temporary; each moves the same object along.
    return std::move(*this);
}

DIALOG&& DIALOG::EXSTYLE(DWORD ex_style) &&
{
    t_.ex_style = ex_style;
    return std::move(*this);
}

DIALOG&& DIALOG::CAPTION(std::string caption) &&
{
    t_.caption = std::move(caption);
    t_.style |= kCaption;
    return std::move(*this);
}

DIALOG&& DIALOG::FONT(int point_size, std::string face) &&
{
    t_.point_size = point_size;
    t_.face = std::move(face);
    t_.style |= kSetFont;
    return std::move(*this);
}

DIALOG&& DIALOG::MENU(Name menu) &&
{
    t_.menu = std::move(menu);
    return std::move(*this);
}

DIALOG&& DIALOG::CONTROLS(std::vector<DialogControl> controls) &&
{
    t_.controls = std::move(controls);
    return std::move(*this);
}

DIALOG::operator Resource() &&
{
    // The default applies only when STYLE was never called.
    if (!styled_) t_.style |= kPopup | kBorder | kSysMenu; // a resource compiler's default
    return {Name(RT_DIALOG), std::move(id_), std::move(t_)};
}

} // namespace win32::rc
