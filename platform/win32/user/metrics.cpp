// System metrics: the screen and work area come from the host; the frame, caption
// and control sizes are the layer's own classic values, which tests may change.
#include "win32/user/state.h"

namespace {

int default_metric(int index)
{
    switch (index) {
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB: return 16;
    case SM_CYCAPTION: return 18;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return 3;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CYMENU: return 19;
    case SM_CXMIN: return 112;
    case SM_CYMIN: return 27;
    case SM_CXSIZE:
    case SM_CYSIZE: return 18;
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    case SM_CYSMCAPTION: return 15;
    case SM_CXMENUSIZE:
    case SM_CYMENUSIZE: return 18;
    case SM_CXMENUCHECK:
    case SM_CYMENUCHECK: return 13;
    default: return 0;
    }
}

} // namespace

int GetSystemMetrics(int index)
{
    using namespace win32::user;
    auto& overrides = S().metrics;
    if (auto it = overrides.find(index); it != overrides.end()) return it->second;
    switch (index) {
    case SM_CXSCREEN: return Host().screen().width();
    case SM_CYSCREEN: return Host().screen().height();
    // A maximised window's client area: the work area below one caption.
    case SM_CXFULLSCREEN: return Host().work_area().width();
    case SM_CYFULLSCREEN: return Host().work_area().height() - GetSystemMetrics(SM_CYCAPTION);
    default: return default_metric(index);
    }
}

BOOL SystemParametersInfoA(UINT action, UINT, LPVOID param, UINT)
{
    using namespace win32::user;
    if (action == SPI_GETWORKAREA && param) {
        gfx::Rect r = Host().work_area();
        *static_cast<RECT*>(param) = ToRECT(r);
        return TRUE;
    }
    S().last_error = ERROR_INVALID_PARAMETER;
    return FALSE;
}
