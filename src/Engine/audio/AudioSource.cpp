/*
 * Starts and ends voices in the audio system on behalf of a source, and remembers the id of the
 * clip's own voice. One-shots are started without keeping their id, so they overlap freely and do
 * not affect isPlaying or time.
 */
#include "Engine/audio/AudioSource.h"

#include "Engine/audio/AudioSystem.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/World.h"

namespace eng {

void AudioSource::play() {
    if (!isActiveAndEnabled() || !clip) return;
    auto& audio = world().system<AudioSystem>();
    // One clip voice per source: playing again restarts it, leaving one-shots sounding.
    if (voice_) audio.end(voice_);
    voice_ = audio.start(*this, clip, false, 1);
}

void AudioSource::playOneShot(AudioClipPtr other, float volumeScale) {
    if (!isActiveAndEnabled() || !other) return;
    world().system<AudioSystem>().start(*this, std::move(other), true, volumeScale);
}

void AudioSource::stop() {
    // Ids begin at 1, so 0 means no voice.
    voice_ = 0;
    if (auto* audio = world().findSystem<AudioSystem>()) audio->endAllOf(*this);
}

bool AudioSource::isPlaying() const {
    auto* audio = world().findSystem<AudioSystem>();
    // voice_ keeps its id after the clip runs out; the lookup then finds nothing and the answer is
    // false.
    return voice_ && audio && audio->voice(voice_);
}

double AudioSource::time() const {
    auto* audio = world().findSystem<AudioSystem>();
    const Voice* v = audio && voice_ ? audio->voice(voice_) : nullptr;
    return v ? v->offset : 0;
}

void AudioSource::onEnable() {
    // Made now, in a hook, rather than at a first play that may come from inside another system's frame.
    world().system<AudioSystem>();
    if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

void AudioListener::onEnable() { world().system<AudioSystem>().addListener(*this); }

void AudioListener::onDisable() { world().system<AudioSystem>().removeListener(*this); }

}  // namespace eng
