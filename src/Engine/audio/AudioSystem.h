// What is sounding: one voice per playing clip, with where it is, how loud and how fast. The voices advance in real
// time scaled by their pitch and end with their clip unless looping. The host's output mirrors them by id.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/audio/AudioClip.h"
#include "Engine/audio/AudioLibrary.h"
#include "Engine/core/Math.h"
#include "Engine/scene/Ref.h"
#include "Engine/scene/System.h"

namespace eng {

class World;
class AudioSource;
class AudioListener;

struct Voice {
    uint64_t id = 0;
    AudioClipPtr clip;
    Vec3 position{0};
    float volume = 1;  // the source's volume times any one-shot scale; the master volume is applied by the host
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;
    double offset = 0;  // seconds into the clip
    bool oneShot = false;
    float volumeScale = 1;
    Ref<AudioSource> source;
};

struct ListenerPose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

class AudioSystem : public System {
public:
    explicit AudioSystem(World& w) : world_(w) {}

    AudioLibrary library;
    float masterVolume = 1;

    const std::vector<Voice>& voices() const { return voices_; }
    const Voice* voice(uint64_t id) const;
    // Where the live listener is; the origin when there is none.
    ListenerPose listenerPose() const;

    void frame(float gameDelta, float realDelta) override;
    void lateFrame() override;

    // For sources.
    uint64_t start(AudioSource& source, AudioClipPtr clip, bool oneShot, float volumeScale);
    void end(uint64_t id);
    void endAllOf(const AudioSource& source);
    void addListener(AudioListener& l);
    void removeListener(AudioListener& l);

private:
    void follow(Voice& v) const;

    World& world_;
    std::vector<Voice> voices_;
    std::vector<AudioListener*> listeners_;
    ListenerPose listener_;
    uint64_t nextId_ = 1;
};

}  // namespace eng
