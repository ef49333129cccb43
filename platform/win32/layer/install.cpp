// Every piece of wiring between the parts of the layer, in one place.
#include "win32api/layer.h"

#include "win32/controls/control.h"
#include "win32/menus/menu_table.h"
#include "win32/user/paint.h"

namespace win32 {

bool InstallLayer(std::unique_ptr<host::Host> host)
{
    if (!host) return false;
    host::install(std::move(host));
    menus::InstallMenuBar();
    controls::InstallClassResolver();
    user::InstallScreenQuery();
    return true;
}

} // namespace win32
