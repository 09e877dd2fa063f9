/*
 * Plays clips through SDL_mixer, and keeps the record of the current music apart from the device,
 * so that it also works when none is open. Load reads a clip once and hands out its address, which
 * then identifies the clip in the music record, the chunk cache and the voice table. Music goes to
 * SDL_mixer's single music stream, while the other channels share a fixed set of voices.
 */
#include "platform/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstring>

#include "platform/core/log.h"
#include "platform/storage/files.h"

namespace platform {
namespace {

// Both the number of channels asked of SDL_mixer and the size of _voices, so an index from
// Mix_GroupAvailable fits the table.
constexpr int VOICE_COUNT = 24;

int Milliseconds(Seconds duration) { return static_cast<int>(duration / 1ms); }

int VolumeOf(const PlayOptions& options) { return static_cast<int>(options.volume * MIX_MAX_VOLUME); }

template <class Number>
Number NumberAfter(const std::string& bytes, size_t mark, size_t offset) {
    Number number = 0;
    // The check for npos is needed because adding the offset to it would wrap round to a small
    // position that could pass the size test.
    if (mark != std::string::npos && mark + offset + sizeof number <= bytes.size()) {
        std::memcpy(&number, bytes.data() + mark + offset, sizeof number);
    }
    return number;
}

// The first page of an Ogg Vorbis file holds the sample rate, and the last one the number of samples.
Seconds OggLength(const std::string& bytes) {
    // After the mark's 7 bytes come a 4-byte version and a 1-byte channel count, so the rate lies
    // at 12. A rate of 44100 with 441000 samples gives 10 seconds.
    const auto rate = NumberAfter<uint32_t>(bytes, bytes.find("\1vorbis"), 12);
    const auto samples = NumberAfter<int64_t>(bytes, bytes.rfind("OggS"), 6);
    return Seconds(rate == 0 ? 0 : static_cast<double>(samples) / rate);
}

// The system's sound libraries complain at length about a missing card, which is no error here.
class MutedStandardError {
public:
    MutedStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;
    ~MutedStandardError() {
        dup2(_original, STDERR_FILENO);
        close(_original);
    }

private:
    // Member initialisers run before the constructor's body, so this copy is taken while standard
    // error still has its own target.
    int _original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

}  // namespace

class Mixer::Device {
public:
    static std::unique_ptr<Device> Open() {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The muting lasts until the end of the if statement, so it covers opening the mixer too,
        // and standard error is back before LogDebug writes.
        if (const MutedStandardError muted; SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return std::make_unique<Device>();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        LogDebug("playing without sound: {}", SDL_GetError());
        return nullptr;
    }

    Device() { Mix_AllocateChannels(VOICE_COUNT); }
    ~Device() {
        Mix_HaltChannel(-1);
        // The music and the chunks must go before Mix_CloseAudio; left to the members' own
        // destructors, they would be freed after it.
        _stream.reset();
        _chunks.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void PlayMusic(const AudioClip& clip, const PlayOptions& options) {
        // Freeing a stream that is fading out would wait for the fade.
        Mix_HaltMusic();
        _stream.reset(Mix_LoadMUS(clip.file.c_str()));
        Mix_VolumeMusic(VolumeOf(options));
        if (_stream) Mix_FadeInMusic(_stream.get(), options.loop ? -1 : 1, Milliseconds(options.fadeIn));
    }

    // A sound that finds every voice busy is dropped.
    void PlaySound(SoundChannel channel, const AudioClip& clip, const PlayOptions& options) {
        auto [chunk, isNew] = _chunks.try_emplace(&clip, nullptr, Mix_FreeChunk);
        // A clip's sound is loaded at its first play. A failed load stays in the map as null and
        // is not tried again.
        if (isNew) chunk->second.reset(Mix_LoadWAV(clip.file.c_str()));
        const int voice = Mix_GroupAvailable(-1);
        if (!chunk->second || voice < 0) return;
        _voices[voice] = {channel, &clip};
        Mix_Volume(voice, VolumeOf(options));
        // Channels count repeats whereas music counts plays, so playing once is 0 here but 1 in
        // PlayMusic.
        const int loops = options.loop ? -1 : 0;
        options.fadeIn > 0s ? Mix_FadeInChannel(voice, chunk->second.get(), loops, Milliseconds(options.fadeIn))
                            : Mix_PlayChannel(voice, chunk->second.get(), loops);
    }

    void ForVoicesOf(SoundChannel channel, const AudioClip& clip, const std::function<void(int voice)>& act) const {
        for (int voice = 0; voice < VOICE_COUNT; ++voice) {
            if (_voices[voice] == std::pair(channel, &clip)) act(voice);
        }
    }

private:
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> _stream{nullptr, Mix_FreeMusic};
    std::map<const AudioClip*, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>> _chunks;
    std::array<std::pair<SoundChannel, const AudioClip*>, VOICE_COUNT> _voices{};
};

Mixer::Mixer(std::filesystem::path folder, bool opensDevice)
    : _folder(std::move(folder)), _device(opensDevice ? Device::Open() : nullptr) {}

// Defined here, where Device is a complete type, because the unique_ptr has to delete it.
Mixer::~Mixer() = default;

const AudioClip* Mixer::Load(const std::string& key) {
    if (const auto known = _clips.find(key); known != _clips.end()) return &known->second;
    if (!Has(key)) return nullptr;
    const std::filesystem::path file = _folder / (key + ".ogg");
    // A std::map does not move its elements, so the returned address stays valid as more clips are
    // loaded.
    return &(_clips[key] = {key, file, OggLength(ReadFile(file))});
}

bool Mixer::Has(const std::string& key) const {
    // Keys come from tables, which a patch can replace.
    return _clips.contains(key) ||
           (key.find('/') == std::string::npos && std::filesystem::is_regular_file(_folder / (key + ".ogg")));
}

void Mixer::Play(SoundChannel channel, const AudioClip& clip, const PlayOptions& options) {
    if (observer) observer(channel, clip);
    if (channel == SoundChannel::Music) _music = &clip;
    if (channel == SoundChannel::Fx) Stop(channel, clip);
    if (!_device) return;
    channel == SoundChannel::Music ? _device->PlayMusic(clip, options) : _device->PlaySound(channel, clip, options);
}

void Mixer::Stop(SoundChannel channel, const AudioClip& clip, Seconds fadeOut) {
    const int fade = Milliseconds(fadeOut);
    // A late stop for a track that has since been replaced leaves the current music alone.
    if (channel == SoundChannel::Music && _music == &clip) {
        _music = nullptr;
        if (_device) fade > 0 ? Mix_FadeOutMusic(fade) : Mix_HaltMusic();
    }
    if (!_device) return;
    _device->ForVoicesOf(channel, clip, [&](int v) { fade > 0 ? Mix_FadeOutChannel(v, fade) : Mix_HaltChannel(v); });
}

void Mixer::PauseFx(const AudioClip& clip) {
    if (_device) _device->ForVoicesOf(SoundChannel::Fx, clip, Mix_Pause);
}

void Mixer::StopAll() {
    if (_music) Stop(SoundChannel::Music, *_music);
    if (_device) Mix_HaltChannel(-1);
}

void Mixer::SetSuspended(bool isSuspended) {
    if (!_device) return;
    isSuspended ? Mix_PauseMusic() : Mix_ResumeMusic();
    isSuspended ? Mix_Pause(-1) : Mix_Resume(-1);
}

}  // namespace platform
