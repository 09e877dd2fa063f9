#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/audio/mixer.h"
#include "platform/core/task.h"
#include "shell/prelude.h"

namespace shell {

// The game's one way to music and effects, by key. An empty key is ignored; a key without a clip is reported once.
class TSManager : public Singleton<TSManager>, public TaskOwner {
public:
    TSManager();

    // The music that is playing already is never restarted.
    void PlayBgm(const std::string& fileName, float fadeInTime = 0, bool loop = true);
    void StopBgm(const std::string& fileName);
    void StopBgm();
    bool IsPlayingThisBgm(const std::string& fileName) const;
    // The music last asked for, also while music is switched off.
    const std::string& GetCurrentBgm() const { return _wantedBgm; }

    // Both play a key once a frame at most; with waitFinish, not again until its clip has ended.
    void PlaySfx(const std::string& fileName, bool loop = false, bool waitFinish = false);
    void PlayOneTime(const std::string& fileName, float ratio = 1);
    void PlayEffect(const std::string& fileName, float fadeInTime);

    void StopSfx(const std::string& fileName, float fadeOutTime);
    void PauseFx(const std::string& fileName);
    void StopEffect(const std::string& fileName, float fadeOutTime);
    void StopAll();

    // 0 silences the music at once; more brings back the scene's.
    void SetBgmVolume(float vol);
    void SetSfxVolume(float vol) { _sfxVolume = vol; }

    // Does nothing, not even the action, for a key that has been asked for before.
    void PreLoadAudioClip(const std::string& clipName, const std::function<void()>& completeAction);
    Task<> WaitFinish(std::string fileName, float duration);

private:
    bool MayPlay(const std::string& fileName) const;
    const AudioClip* Cached(const std::string& fileName) const;
    const AudioClip* LoadNow(const std::string& fileName);
    Task<> MarkAsPlaying(std::string fileName, Wait until);

    std::string _currentPlayingBgm;
    std::string _wantedBgm;
    std::set<std::string> nowLoadingAudioClip;
    std::map<std::string, const AudioClip*> audioClipsMap;
    std::multiset<std::string> nowPlayingAudioClip;
    float _bgmVolume;
    float _sfxVolume;
};

}  // namespace shell
