// The black backdrop that covers the whole screen behind the main form. Disabled, it takes
// no input and never becomes the active window; its size is given at start-up.
#include "halvik/forms/colors.h"
#include "halvik/forms/definitions.h"

#include "halvik_art.h"

namespace halvik {

forms::FormDef CernaDefinition()
{
    return forms::FormDef{.name = "cerna",
                          .caption = "",
                          .border_style = forms::BorderStyle::None,
                          .control_box = false,
                          .show_in_taskbar = false,
                          .back_color = kBlack,
                          .icon = forms::Picture::of(halvik_art::icon),
                          .width = 3000,
                          .height = 3000,
                          .enabled = false};
}

} // namespace halvik
