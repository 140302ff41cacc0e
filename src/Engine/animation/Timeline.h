// A cut scene: a length of time and tracks that say what happens along it. Objects switch on and off, move along
// keys, a camera flies its shots, sounds start, captions show and signals call back into the game. It plays from its
// start whenever its object is activated (unless told not to) and holds while the time scale is 0.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/core/Math.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"

namespace eng {

class Object;
class Camera;
class AudioSource;

// A cut scene's camera outranks the car's, the foot camera and the fallback.
inline constexpr int kCutSceneCameraPriority = 100;

enum class TimelineWrap {
    None,  // stops at the end, back at time 0
    Hold,  // stays on the last frame, still playing, until stopped
};

struct TransformKey {
    float time = 0;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

// The target is on from `start` to `end` and off outside that, while the cut scene plays.
struct ActivationSpan {
    Ref<Object> target;
    float start = 0, end = 0;
};

struct TransformTrack {
    Ref<Object> target;
    bool local = false;
    std::vector<TransformKey> keys;  // times on the cut scene's clock
};

// The camera is switched on, at cut-scene priority, from `start` to `end`, and off outside every shot of it.
struct CameraShot {
    Ref<Camera> camera;
    float start = 0, end = 0;
    std::vector<TransformKey> keys;  // world poses, times from the start of the shot
};

struct AudioCue {
    Ref<AudioSource> source;
    float time = 0;
};

struct CaptionCue {
    std::string text;
    float start = 0, end = 0;
};

struct SignalCue {
    float time = 0;
    std::string name;
    std::function<void()> action;
};

class Timeline : public Component {
public:
    float duration = 10;
    TimelineWrap wrap = TimelineWrap::None;
    bool playOnAwake = true;

    std::vector<ActivationSpan> activations;
    std::vector<TransformTrack> moves;
    std::vector<CameraShot> shots;
    std::vector<AudioCue> sounds;
    std::vector<CaptionCue> captions;
    std::vector<SignalCue> signals;
    // Called when the cut scene stops: by stop(), by deactivation, or at its end without Hold.
    std::vector<std::function<void()>> onStopped;

    Timeline& activate(Object& target, float start, float end);
    Timeline& move(Object& target, std::vector<TransformKey> keys, bool local = false);
    Timeline& shot(Camera& camera, float start, float end, std::vector<TransformKey> keys);
    Timeline& sound(AudioSource& source, float time);
    Timeline& caption(std::string text, float start, float end);
    Timeline& signal(float time, std::string name, std::function<void()> action);

    // From the start, whatever it was doing.
    void play();
    void pause();
    void resume();
    // Stops and goes back to time 0, leaving things as they stand: the end is not applied.
    void stop();
    // Seconds on the cut scene's clock.
    float time() const { return time_; }
    // True while running or holding its last frame; false when paused or stopped.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }
    // The caption to show now, or empty.
    const std::string& currentCaption() const { return caption_; }

    // Advances by `dt` game seconds and applies the tracks; the animation system calls it.
    void advance(float dt);

    void onEnable() override;
    void onDisable() override;

private:
    void evaluate(float t);
    void applyActivations(float t);
    void applyShots(float t);
    void releaseCameras();

    float time_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    std::vector<bool> soundFired_, signalFired_;
    std::string caption_;
};

// A smooth pose through the keys at `t`: a curve through every position, turning between rotations.
TransformKey sampleKeys(const std::vector<TransformKey>& keys, float t);

}  // namespace eng
