/*
 * Plays music and effects by key through Mixer, and remembers which clips are loaded, which music
 * is wanted or playing, and which effects are marked as playing. The play calls make their own
 * checks, then go through LoadNow, which loads a key on first use and later answers from
 * audioClipsMap. The stop and pause calls that take a key look only at clips already cached, so
 * they never cause a load.
 */
#include "shell/sound/ts_manager.h"

#include "platform/core/log.h"
#include "platform/storage/preferences.h"

namespace shell {

TSManager::TSManager()
    : _bgmVolume(static_cast<float>(Preferences::Instance().GetInt("bgm", 1))),
      _sfxVolume(static_cast<float>(Preferences::Instance().GetInt("sfx", 1))) {}

void TSManager::PlayBgm(const std::string& fileName, float fadeInTime, bool loop) {
    if (fileName.empty()) return;
    // Noted before the volume check, so that music asked for while it is off starts when
    // SetBgmVolume turns it on.
    _wantedBgm = fileName;
    if (_bgmVolume <= 0 || fileName == _currentPlayingBgm) return;
    const AudioClip* clip = LoadNow(fileName);
    if (!clip) return;
    // Set only once the clip is there: after a failed load, the earlier music still counts as
    // playing.
    _currentPlayingBgm = fileName;
    Mixer::Instance().Play(SoundChannel::Music, *clip, {_bgmVolume, loop, Seconds(fadeInTime)});
}

void TSManager::StopBgm(const std::string& fileName) {
    // Looked up before the clear below, because fileName may refer to _currentPlayingBgm itself
    // and would then be empty. _wantedBgm is left alone, which lets SetBgmVolume bring the music
    // back.
    const AudioClip* clip = Cached(fileName);
    if (!clip) return;
    _currentPlayingBgm.clear();
    Mixer::Instance().Stop(SoundChannel::Music, *clip);
}

void TSManager::StopBgm() {
    _wantedBgm.clear();
    if (_currentPlayingBgm.empty()) return LogDebug("there is no music to stop");
    StopBgm(_currentPlayingBgm);
}

bool TSManager::IsPlayingThisBgm(const std::string& fileName) const {
    return !fileName.empty() && fileName == _currentPlayingBgm;
}

void TSManager::SetBgmVolume(float vol) {
    _bgmVolume = vol;
    vol > 0 ? PlayBgm(_wantedBgm) : StopBgm(_currentPlayingBgm);
}

void TSManager::PlaySfx(const std::string& fileName, bool loop, bool waitFinish) {
    const AudioClip* clip = MayPlay(fileName) ? LoadNow(fileName) : nullptr;
    if (!clip) return;
    Mixer::Instance().Play(SoundChannel::Fx, *clip, {_sfxVolume, loop});
    // Either mark makes MayPlay refuse the key, for PlaySfx and PlayOneTime alike: until the next
    // frame, or for the length of the clip.
    waitFinish ? WaitFinish(fileName, static_cast<float>(clip->length.count())) : MarkAsPlaying(fileName, NextFrame());
}

void TSManager::PlayOneTime(const std::string& fileName, float ratio) {
    if (!MayPlay(fileName)) return;
    // Tested before LoadNow, which adds the key to the set.
    if (!nowLoadingAudioClip.contains(fileName)) LogDebug("Load Audio Clip : {}", fileName);
    const AudioClip* clip = LoadNow(fileName);
    if (!clip) return;
    Mixer::Instance().Play(SoundChannel::Once, *clip, {_sfxVolume * ratio});
    MarkAsPlaying(fileName, NextFrame());
}

// Neither tests nor leaves a mark, unlike PlaySfx and PlayOneTime, so one key can start several
// times in a frame.
void TSManager::PlayEffect(const std::string& fileName, float fadeInTime) {
    if (fileName.empty() || _sfxVolume <= 0) return;
    if (const AudioClip* clip = LoadNow(fileName)) {
        Mixer::Instance().Play(SoundChannel::Effect, *clip, {_sfxVolume, false, Seconds(fadeInTime)});
    }
}

void TSManager::StopSfx(const std::string& fileName, float fadeOutTime) {
    if (const AudioClip* clip = Cached(fileName)) Mixer::Instance().Stop(SoundChannel::Fx, *clip, Seconds(fadeOutTime));
}

void TSManager::PauseFx(const std::string& fileName) {
    if (const AudioClip* clip = Cached(fileName)) Mixer::Instance().PauseFx(*clip);
}

void TSManager::StopEffect(const std::string& fileName, float fadeOutTime) {
    if (const AudioClip* clip = Cached(fileName)) {
        Mixer::Instance().Stop(SoundChannel::Effect, *clip, Seconds(fadeOutTime));
    }
}

void TSManager::StopAll() { Mixer::Instance().StopAll(); }

void TSManager::PreLoadAudioClip(const std::string& clipName, const std::function<void()>& completeAction) {
    // The key stays in the set even when the load below fails, so a missing clip is neither
    // searched for nor reported again, and Cached keeps giving null for it.
    if (!nowLoadingAudioClip.insert(clipName).second) return;
    const AudioClip* clip = Mixer::Instance().Load(clipName);
    if (!clip) return ReportUncaught(std::make_exception_ptr(std::out_of_range("there is no sound " + clipName)));
    audioClipsMap[clipName] = clip;
    if (completeAction) completeAction();
}

Task<> TSManager::WaitFinish(std::string fileName, float duration) {
    // The duration is in seconds: 1.5 waits 1500 ms, and fractions of a millisecond are dropped.
    return MarkAsPlaying(std::move(fileName), Delay(std::chrono::milliseconds(static_cast<int>(duration * 1000))));
}

bool TSManager::MayPlay(const std::string& fileName) const {
    return !fileName.empty() && _sfxVolume > 0 && !nowPlayingAudioClip.contains(fileName);
}

const AudioClip* TSManager::Cached(const std::string& fileName) const {
    const auto found = audioClipsMap.find(fileName);
    return found == audioClipsMap.end() ? nullptr : found->second;
}

const AudioClip* TSManager::LoadNow(const std::string& fileName) {
    PreLoadAudioClip(fileName, nullptr);
    return Cached(fileName);
}

Task<> TSManager::MarkAsPlaying(std::string fileName, Wait until) {
    // Each call erases its own entry by iterator, which stays valid while other marks come and go.
    // If two marks for a key overlap, the key stays blocked until the later one ends.
    const auto mark = nowPlayingAudioClip.insert(std::move(fileName));
    co_await until;
    nowPlayingAudioClip.erase(mark);
}

}  // namespace shell
