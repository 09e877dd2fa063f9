#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/clock.h"

namespace platform {

struct AudioClip {
    std::string key;
    std::filesystem::path file;
    Seconds length{};
};

// Music has one track at a time; Fx has one player for each clip, which a new play restarts; the others overlap.
enum class SoundChannel { Music, Fx, Effect, Once };

struct PlayOptions {
    float volume = 1;
    bool loop = false;
    Seconds fadeIn{};
};

// Plays the Ogg files of a folder. Without a sound device it is silent, and otherwise behaves the same.
class Mixer : public Singleton<Mixer> {
public:
    Mixer(std::filesystem::path folder, bool opensDevice);
    ~Mixer();

    // Null when there is no such clip. A clip lives as long as the mixer.
    const AudioClip* Load(const std::string& key);
    // Whether Load would find the clip, without reading it.
    bool Has(const std::string& key) const;

    void Play(SoundChannel channel, const AudioClip& clip, const PlayOptions& options);
    void Stop(SoundChannel channel, const AudioClip& clip, Seconds fadeOut = {});
    void PauseFx(const AudioClip& clip);
    void StopAll();
    // Holds all sound while the app is in the background.
    void SetSuspended(bool isSuspended);

    // Null while no music plays.
    const AudioClip* CurrentMusic() const { return _music; }
    // Hears every play, if set.
    std::function<void(SoundChannel, const AudioClip&)> observer;

private:
    class Device;

    std::filesystem::path _folder;
    std::map<std::string, AudioClip> _clips;
    const AudioClip* _music = nullptr;
    std::unique_ptr<Device> _device;
};

}  // namespace platform
