#pragma once
// Playing the layer's PCM sounds through SDL audio, synchronously.
#include "host/host.h"

#include <SDL_audio.h>

namespace sdlhost {

class SoundPlayer {
public:
    SoundPlayer() = default;
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;
    ~SoundPlayer();

    // Closes the device and SDL's audio; the next sound opens them again.
    void shutdown();

    // Returns once the sound has been heard; false at once when there is no device.
    bool play(const host::PcmSound& sound);

    // An open device keeps a thread feeding silence: it is closed after a while
    // without sound. When that is due, on the SDL tick clock (0: nothing open).
    Uint64 close_due() const;
    void close_if_idle();

private:
    bool open(const host::PcmSound& sound);
    void close();

    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};
    bool subsystem_ = false;
    bool unavailable_ = false; // opening failed once: no sound device on this machine
    Uint64 buffer_ms_ = 0;     // one device buffer: how long the last part still sounds
    Uint64 last_end_ = 0;
};

} // namespace sdlhost
