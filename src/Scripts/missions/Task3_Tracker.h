// The run against the clock: the task car carries this tracker, and the task is won when the car reaches the end
// point (tagged "Task3EndPoint") before the time is up, and lost when the time runs out first. In the last half
// minute the time turns red, a warning shows and a countdown sounds, once.
// The countdown is also the speed-camera task's, so it is a function of its own here: `runTaskClock`.
// Scene data: `GM`, `timerText`, `CountSound`, `WarningPanel`, `enterScenario` true to arm the warning, and `timeLeft`
// when the limit is not 150 s. It sits among the task's objects, on the car whose body meets the end point.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

namespace eng {
class AudioSource;
class Label;
}  // namespace eng

class GameManager;

// What the countdown of a driving task shows besides its number.
struct TaskClockHud {
    eng::Ref<eng::Label> timerText;  // may be missing: then only the number goes unshown
    eng::Ref<eng::AudioSource> CountSound;
    eng::Ref<eng::Object> WarningPanel;
};

// One frame of a task's countdown: `timeLeft` drops by `dt`, the warning comes once below 30 s while `warningArmed`,
// and the label shows the whole seconds left, halves rounded to even. Returns true on the frame the time runs out,
// with `timeLeft` held at 0; the caller keeps it from running on.
bool runTaskClock(float& timeLeft, bool& warningArmed, const TaskClockHud& hud, float dt);

class Task3_Tracker : public eng::Component {
public:
    eng::Ref<GameManager> GM;
    bool canCollide = false;     // the end point counts once
    bool enterScenario = false;  // the last-30-seconds warning is armed
    float timeLeft = 150;
    eng::Ref<eng::Label> timerText;
    eng::Ref<eng::AudioSource> CountSound;
    eng::Ref<eng::Object> WarningPanel;

    void start() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override;
    void OnTimerEnd();

private:
    // Cleared by the end point and by the time running out, so that neither can follow the other.
    bool counting_ = false;
};
