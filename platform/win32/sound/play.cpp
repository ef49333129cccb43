#include "mmsystem.h"
#include "win32/sound/wave.h"
#include "win32/user/hooks.h"

BOOL WINAPI sndPlaySoundA(LPCSTR pszSound, UINT fuSound)
{
    if (!pszSound) return TRUE;
    if (!(fuSound & SND_MEMORY) || (fuSound & SND_LOOP)) return FALSE;
    auto sound = win32::sound::ParseWaveAt(reinterpret_cast<const std::uint8_t*>(pszSound));
    if (!sound || !host::installed()) return FALSE;
    // The thread stops while the sound plays: what windows have drawn is shown first.
    win32::user::PresentAll();
    return host::current().play_sound(*sound) ? TRUE : FALSE;
}
