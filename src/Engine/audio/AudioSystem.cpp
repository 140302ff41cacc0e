/*
 * Keeps the list of sounding voices and moves each along its clip. A voice copies its source's
 * settings when it starts and again in frame and lateFrame, so changes to a playing source are
 * heard without restarting it. The clip itself is fixed at the start.
 */
#include "Engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "Engine/audio/AudioSource.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/World.h"

namespace eng {

const Voice* AudioSystem::voice(uint64_t id) const {
    for (auto& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

ListenerPose AudioSystem::listenerPose() const { return listener_; }

void AudioSystem::follow(Voice& v) const {
    AudioSource* s = v.source.get();
    if (!s) return;
    v.position = s->transform().position();
    v.volume = s->volume * v.volumeScale;
    v.pitch = s->pitch;
    // A one-shot ends with its clip even on a looping source.
    v.loop = !v.oneShot && s->loop;
    v.mute = s->mute;
    v.spatialBlend = s->spatialBlend;
    v.minDistance = s->minDistance;
    v.maxDistance = s->maxDistance;
}

uint64_t AudioSystem::start(AudioSource& source, AudioClipPtr clip, bool oneShot, float volumeScale) {
    Voice v;
    v.id = nextId_++;
    v.clip = std::move(clip);
    v.oneShot = oneShot;
    v.volumeScale = volumeScale;
    v.source = &source;
    // Filled in before it joins the list, so the voice has its place and volume at once.
    follow(v);
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void AudioSystem::end(uint64_t id) {
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void AudioSystem::endAllOf(const AudioSource& source) {
    std::erase_if(voices_, [&](const Voice& v) { return v.source.get() == &source; });
}

void AudioSystem::frame(float, float realDelta) {
    for (Voice& v : voices_) {
        follow(v);
        // A pitch of 1.5 over 0.02 real seconds moves the offset by 0.03; a negative pitch holds
        // it still.
        v.offset += double(realDelta) * std::max(v.pitch, 0.0f);
        double length = v.clip->length();
        // Keeps the overshoot: 2.03 in a clip of 2 seconds becomes 0.03. An empty clip is left
        // out, as it has no length to divide by.
        if (v.loop && length > 0) v.offset = std::fmod(v.offset, length);
    }
    // A voice whose source is gone ends with it: destruction runs the disable hook, which stops it, so this only
    // catches a source freed without one.
    std::erase_if(voices_, [](const Voice& v) { return !v.source || (!v.loop && v.offset >= v.clip->length()); });
}

void AudioSystem::lateFrame() {
    // Followed again to take up movement since frame.
    for (Voice& v : voices_) follow(v);
    if (!listeners_.empty()) {
        // The listener added last is heard from; removing it hands over to the one before.
        const Transform& t = listeners_.back()->transform();
        listener_ = {t.position(), t.rotation()};
    }
}

void AudioSystem::addListener(AudioListener& l) { listeners_.push_back(&l); }

void AudioSystem::removeListener(AudioListener& l) { std::erase(listeners_, &l); }

}  // namespace eng
