// Plays the engine's voices through OpenAL: one source per voice, one buffer per clip, placed in the world and
// following the voice's volume and pitch each frame. Without a sound device the game runs silent.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Engine/audio/AudioSystem.h"
#include "Engine/core/Math.h"

namespace eng {

// What a voice's source is doing, in OpenAL's own terms (right-handed: forward is -z). For tests and tools.
struct SourceState {
    bool exists = false;
    bool playing = false;
    bool looping = false;
    float gain = 0;
    float pitch = 0;
    Vec3 position{0};
};

class OpenAlOutput {
public:
    // Opens the named device, or the system's default one when null.
    explicit OpenAlOutput(const char* device = nullptr);
    ~OpenAlOutput();
    OpenAlOutput(const OpenAlOutput&) = delete;
    OpenAlOutput& operator=(const OpenAlOutput&) = delete;

    bool available() const { return context_ != nullptr; }

    // Once a frame: new voices start, ended ones stop, and the rest follow their voice and the listener.
    void update(const AudioSystem& audio);
    // Going to the background holds every sound where it is; coming back lets them go on.
    void setPaused(bool paused);

    size_t sourceCount() const { return sources_.size(); }
    size_t bufferCount() const { return buffers_.size(); }
    SourceState state(uint64_t voiceId) const;

    // The engine's left-handed space (z forward) into OpenAL's right-handed one (z backward).
    static Vec3 toOpenAl(Vec3 v) { return {v.x, v.y, -v.z}; }

private:
    struct Buffer {
        std::weak_ptr<AudioClip> clip;  // a freed clip's address may come back for another
        unsigned id = 0;
    };
    unsigned bufferFor(const AudioClipPtr& clip);
    void place(unsigned source, const Voice& v, const ListenerPose& listener, float master);
    void dropUnusedBuffers(const AudioSystem& audio);

    void* device_ = nullptr;
    void* context_ = nullptr;
    bool paused_ = false;
    bool warnedFull_ = false;
    std::unordered_map<uint64_t, unsigned> sources_;  // voice id to source
    std::unordered_map<const AudioClip*, Buffer> buffers_;
};

}  // namespace eng
