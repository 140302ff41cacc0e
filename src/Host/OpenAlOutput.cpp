#include "Host/OpenAlOutput.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <unordered_set>

#include "Engine/core/Log.h"

namespace eng {

namespace {

ALCdevice* asDevice(void* p) { return static_cast<ALCdevice*>(p); }
ALCcontext* asContext(void* p) { return static_cast<ALCcontext*>(p); }

// The sound libraries report a missing sound card on standard error, many lines of their own; the one warning below
// says it for the player. Standard error is held shut only while the device opens.
template <class F>
auto quietly(F&& f) {
    std::fflush(stderr);
    int saved = ::dup(STDERR_FILENO);
    int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
    auto result = f();
    if (saved >= 0 && null >= 0) ::dup2(saved, STDERR_FILENO);
    if (null >= 0) ::close(null);
    if (saved >= 0) ::close(saved);
    return result;
}

void setVector(ALuint source, ALenum what, Vec3 v) { alSource3f(source, what, v.x, v.y, v.z); }

}  // namespace

OpenAlOutput::OpenAlOutput(const char* device) {
    ALCdevice* d = quietly([&] { return alcOpenDevice(device); });
    ALCcontext* c = d ? alcCreateContext(d, nullptr) : nullptr;
    if (!c || !alcMakeContextCurrent(c)) {
        if (c) alcDestroyContext(c);
        if (d) alcCloseDevice(d);
        log::warn("no sound device; the game runs silent");
        return;
    }
    device_ = d;
    context_ = c;
    // Full volume within a source's minimum distance, falling off beyond it and no further past its maximum.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
}

OpenAlOutput::~OpenAlOutput() {
    if (!context_) return;
    for (auto& [voice, source] : sources_) {
        alSourceStop(source);
        alDeleteSources(1, &source);
    }
    for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(asContext(context_));
    alcCloseDevice(asDevice(device_));
}

unsigned OpenAlOutput::bufferFor(const AudioClipPtr& clip) {
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end() && it->second.clip.lock() == clip) return it->second.id;
    if (it != buffers_.end()) {
        alDeleteBuffers(1, &it->second.id);
        buffers_.erase(it);
    }
    ALuint id = 0;
    alGetError();
    alGenBuffers(1, &id);
    alBufferData(id, AL_FORMAT_MONO16, clip->samples.data(), ALsizei(clip->samples.size() * sizeof(int16_t)),
                 clip->sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        log::warn("cannot load the sound {} into the sound device", clip->name);
        alDeleteBuffers(1, &id);
        return 0;
    }
    buffers_[clip.get()] = {clip, id};
    return id;
}

void OpenAlOutput::place(ALuint source, const Voice& v, const ListenerPose& listener, float master) {
    // A partly spatial voice sits between the listener and its place: fully there at 1, in the listener's head at 0.
    Vec3 at = lerp(listener.position, v.position, clamp01(v.spatialBlend));
    setVector(source, AL_POSITION, toOpenAl(at));
    alSourcef(source, AL_GAIN, v.mute ? 0.0f : std::max(v.volume * master, 0.0f));
    // OpenAL refuses a pitch of 0; the engine's voice holds still then, and so does the source, near enough.
    alSourcef(source, AL_PITCH, std::max(v.pitch, 0.01f));
    alSourcei(source, AL_LOOPING, v.loop ? AL_TRUE : AL_FALSE);
    alSourcef(source, AL_REFERENCE_DISTANCE, std::max(v.minDistance, 0.01f));
    alSourcef(source, AL_MAX_DISTANCE, std::max(v.maxDistance, v.minDistance));
}

void OpenAlOutput::update(const AudioSystem& audio) {
    if (!context_) return;
    const ListenerPose listener = audio.listenerPose();
    alListener3f(AL_POSITION, listener.position.x, listener.position.y, -listener.position.z);
    Vec3 at = toOpenAl(listener.rotation * kForward), up = toOpenAl(listener.rotation * kUp);
    const ALfloat orientation[6] = {at.x, at.y, at.z, up.x, up.y, up.z};
    alListenerfv(AL_ORIENTATION, orientation);

    std::unordered_set<uint64_t> live;
    for (const Voice& v : audio.voices()) {
        if (!v.clip || v.clip->samples.empty()) continue;
        live.insert(v.id);
        auto it = sources_.find(v.id);
        if (it != sources_.end()) {
            place(it->second, v, listener, audio.masterVolume);
            continue;
        }
        ALuint buffer = bufferFor(v.clip);
        if (!buffer) continue;
        ALuint source = 0;
        alGetError();
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) {
            // Every source is taken; the voice goes unheard rather than cutting off another.
            if (!warnedFull_) log::warn("the sound device has no free source; some sounds go unheard");
            warnedFull_ = true;
            live.erase(v.id);
            continue;
        }
        alSourcei(source, AL_BUFFER, ALint(buffer));
        place(source, v, listener, audio.masterVolume);
        alSourcef(source, AL_SEC_OFFSET, float(v.offset));
        if (!paused_) alSourcePlay(source);
        sources_[v.id] = source;
    }
    std::erase_if(sources_, [&](auto& entry) {
        if (live.count(entry.first)) return false;
        alSourceStop(entry.second);
        alDeleteSources(1, &entry.second);
        return true;
    });
    dropUnusedBuffers(audio);
}

void OpenAlOutput::dropUnusedBuffers(const AudioSystem& audio) {
    std::erase_if(buffers_, [&](auto& entry) {
        if (!entry.second.clip.expired()) return false;
        // Once its clip is freed, no voice can start it again; its sources are gone with their voices.
        bool inUse = std::any_of(audio.voices().begin(), audio.voices().end(),
                                 [&](const Voice& v) { return v.clip.get() == entry.first; });
        if (inUse) return false;
        alDeleteBuffers(1, &entry.second.id);
        return true;
    });
}

void OpenAlOutput::setPaused(bool paused) {
    if (!context_ || paused == paused_) return;
    paused_ = paused;
    for (auto& [voice, source] : sources_) {
        ALint state = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (paused && state == AL_PLAYING) alSourcePause(source);
        // A source made while paused has never played.
        if (!paused && (state == AL_PAUSED || state == AL_INITIAL)) alSourcePlay(source);
    }
}

SourceState OpenAlOutput::state(uint64_t voiceId) const {
    SourceState s;
    auto it = sources_.find(voiceId);
    if (!context_ || it == sources_.end()) return s;
    ALuint source = it->second;
    ALint playing = 0, looping = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &playing);
    alGetSourcei(source, AL_LOOPING, &looping);
    s.exists = true;
    s.playing = playing == AL_PLAYING;
    s.looping = looping == AL_TRUE;
    alGetSourcef(source, AL_GAIN, &s.gain);
    alGetSourcef(source, AL_PITCH, &s.pitch);
    alGetSource3f(source, AL_POSITION, &s.position.x, &s.position.y, &s.position.z);
    return s;
}

}  // namespace eng
