// Linked into every program that uses the controls (see CMakeLists.txt): hands the
// window system the resolver that makes the standard classes on first use.
#include "win32/controls/control.h"
#include "win32/user/hooks.h"

namespace {

const bool kInstalled = [] {
    win32::user::AddClassResolver(
        [](std::string_view name) { return win32::controls::RegisterStandardClass(std::string(name).c_str()); });
    return true;
}();

} // namespace
