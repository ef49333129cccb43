#include "sdl/audio.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace sdlhost {

namespace {

constexpr Uint64 kIdleCloseMs = 3000;

// The sound libraries under SDL print to stderr when a machine has no sound
// card; that is expected here, so their noise is kept off the terminal.
class QuietStderr {
public:
    QuietStderr()
    {
        std::fflush(stderr);
        saved_ = dup(2);
        int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) dup2(null, 2);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr()
    {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, 2);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

SDL_AudioFormat format_of(const host::PcmSound& s) { return s.bits == 8 ? AUDIO_U8 : AUDIO_S16LSB; }

} // namespace

SoundPlayer::~SoundPlayer() { shutdown(); }

void SoundPlayer::shutdown()
{
    close();
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
}

bool SoundPlayer::open(const host::PcmSound& sound)
{
    if (device_ && spec_.freq == sound.rate && spec_.channels == sound.channels && spec_.format == format_of(sound))
        return true;
    close();
    if (unavailable_) return false;

    QuietStderr quiet;
    if (!subsystem_) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            unavailable_ = true;
            return false;
        }
        subsystem_ = true;
    }
    SDL_AudioSpec want{};
    want.freq = sound.rate;
    want.format = format_of(sound);
    want.channels = Uint8(sound.channels);
    want.samples = 1024;
    // No changes allowed: SDL converts to whatever the device takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &spec_, 0);
    if (!device_) {
        unavailable_ = true;
        return false;
    }
    buffer_ms_ = spec_.freq > 0 ? Uint64(spec_.samples) * 1000 / Uint64(spec_.freq) : 0;
    spec_ = want; // what later sounds are compared with
    return true;
}

void SoundPlayer::close()
{
    if (!device_) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
}

bool SoundPlayer::play(const host::PcmSound& sound)
{
    if ((sound.bits != 8 && sound.bits != 16) || sound.channels < 1 || sound.channels > 2 || sound.rate <= 0)
        return false;
    if (!open(sound)) return false;

    Uint64 start = SDL_GetTicks64();
    Uint64 end = start + Uint64(sound.duration_ms());
    SDL_ClearQueuedAudio(device_);
    if (!sound.data.empty() && SDL_QueueAudio(device_, sound.data.data(), Uint32(sound.data.size())) != 0) return false;
    SDL_PauseAudioDevice(device_, 0);
    // An empty queue only means SDL took the data: the device's last buffer is
    // still to be heard, and the sound lasts its duration in any case.
    Uint64 limit = end + 1000; // a stalled device does not hang the program
    while (SDL_GetQueuedAudioSize(device_) != 0 && SDL_GetTicks64() < limit) SDL_Delay(5);
    Uint64 heard = std::max(end, SDL_GetTicks64() + buffer_ms_);
    for (Uint64 now = SDL_GetTicks64(); now < heard; now = SDL_GetTicks64()) SDL_Delay(Uint32(heard - now));
    SDL_PauseAudioDevice(device_, 1);
    last_end_ = SDL_GetTicks64();
    return true;
}

Uint64 SoundPlayer::close_due() const { return device_ ? last_end_ + kIdleCloseMs : 0; }

void SoundPlayer::close_if_idle()
{
    if (device_ && SDL_GetTicks64() >= close_due()) close();
}

} // namespace sdlhost
