#pragma once
// The forms runtime: forms built from definitions (forms/definition.h), their controls
// and events, the program's message loop and its end, the screen.
#include "forms/cp1250.h"
#include "forms/form.h"
#include "forms/runtime.h"
#include "forms/tooltip.h"
