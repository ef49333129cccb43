#pragma once
// The control groups of the main test form, each appended to its list of controls in
// stacking order (back to front).
#include "forms/definition.h"

#include <vector>

namespace halvik::stopl_parts {

// Prompt labels, connecting lines and answer boxes of the three item layouts.
void AddItemArea(std::vector<forms::ControlDef>& controls);
// The bar with its scale and the table of quotient bands.
void AddResultArea(std::vector<forms::ControlDef>& controls);
// Clock, item list with its scroll bar, the step and phase buttons.
void AddRightPanel(std::vector<forms::ControlDef>& controls);

} // namespace halvik::stopl_parts
