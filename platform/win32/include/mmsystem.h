#pragma once
// Multimedia: playing a sound.
#include "win32api/base.h"

#define SND_SYNC 0x0000      // return once the sound has been heard
#define SND_ASYNC 0x0001     // played synchronously all the same: the host has no queue
#define SND_NODEFAULT 0x0002 // no fallback sound (there never is one)
#define SND_MEMORY 0x0004    // pszSound points at a RIFF WAVE image in memory
#define SND_LOOP 0x0008
#define SND_NOSTOP 0x0010

// Plays a RIFF WAVE image (PCM, 8 or 16 bits, mono or stereo) given with SND_MEMORY and
// returns TRUE once it has been heard; FALSE at once when it cannot be played: a malformed
// image, no sound device, looping asked for, or a sound named by file or alias.
// A NULL sound stops nothing (nothing plays in the background) and returns TRUE.
BOOL WINAPI sndPlaySoundA(LPCSTR pszSound, UINT fuSound);
