#pragma once
// The test form's background: dark blue fading to black, an orange glow, a faint brain
// and the words IQ TEST embossed in rows. It sits behind the controls, so it stays subdued.
#include "art/image.h"

namespace art {

Image halvik_background(); // 800 x 601

} // namespace art
