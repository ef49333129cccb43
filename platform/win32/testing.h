#pragma once
// What tests and fuzz targets above the layer may use of its inner workings, beyond the
// window-system session of win32/user/testing.h: the WAVE parser behind sndPlaySoundA,
// the count of live GDI objects and a bitmap's pixels, the clipboard's text, where the games' store lives, and
// waiting for input until a moment of the host's clock.
#include "win32/controls/clipboard.h"
#include "win32/gdi/bitmap.h"
#include "win32/gdi/object.h"
#include "win32/registry/games_store.h"
#include "win32/registry/roots.h"
#include "win32/sound/wave.h"
#include "win32/user/messages.h"
#include "win32/user/testing.h"
