#pragma once
// The Win32-shaped API of our platform layer: only what the programs use.
#include "win32api/base.h"
#include "win32api/gdi.h"
#include "win32api/user.h"
#include "win32api/controls.h"
#include "win32api/menus.h"
#include "win32api/dialogs.h"
#include "win32api/registry.h"
#include "win32api/resources.h"
