// The components of sound: a source that plays clips from where its object stands, and the listener that hears them
// (usually on the camera).
#pragma once

#include <cstdint>

#include "Engine/audio/AudioClip.h"
#include "Engine/scene/Component.h"

namespace eng {

class AudioSource : public Component {
public:
    AudioClipPtr clip;
    float volume = 1;
    float pitch = 1;  // may change while playing: an engine rises with speed
    bool loop = false;
    bool mute = false;
    float spatialBlend = 0;  // 0 heard flat, 1 placed in the world
    float minDistance = 1;
    float maxDistance = 500;
    bool playOnAwake = false;

    // Plays the clip from its start. Ignored while the source is switched off or its object inactive.
    void play();
    // Plays `other` once over whatever is playing, at `volumeScale` of the source's volume. Ignored likewise.
    void playOneShot(AudioClipPtr other, float volumeScale = 1);
    // Ends the clip and every one-shot.
    void stop();
    // Whether the clip (not a one-shot) is playing.
    bool isPlaying() const;
    // Seconds into the clip.
    double time() const;

    void onEnable() override;
    void onDisable() override;

private:
    uint64_t voice_ = 0;
};

class AudioListener : public Component {
public:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace eng
