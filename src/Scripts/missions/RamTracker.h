// The ram tasks' watch on the player's car: each separate touch of the criminal car is one ram, a quarter of its
// damage bar; the third makes it smoke and the fourth sets it burning and ends the ramming. A timer runs against the
// player meanwhile, and running out fails the task once. Task 2 goes on to its second half after the fourth ram;
// task 5 is won by it.
// Scene data: every reference, and `totalTime` when the limit is not two minutes; `canCollide` true. The component
// sits on the player's task car, whose trigger meets the criminal car, among the task's objects.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

namespace eng {
class Image;
class Label;
}  // namespace eng

class GameManager;

class RamTracker : public eng::Component {
public:
    eng::Ref<GameManager> GM;
    float totalTime = 120;
    float timeRemaining = 0;
    bool Tracking_ID = false;
    bool canCollide = false;
    eng::Ref<eng::Image> DamageBar;
    eng::Ref<eng::Object> Damage_Parent, WarningPanel;
    eng::Ref<eng::Object> target;
    int Distance_Pointer = 0;
    eng::Ref<eng::Label> DistanceCalculator;
    eng::Ref<eng::Label> timerText;
    eng::Ref<eng::Object> Fire, Smoke;

    void start() override;
    void onDisable() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;
    void OnTimerEnd();

protected:
    using Finish = void (GameManager::*)();
    explicit RamTracker(Finish fourthRam) : fourthRam_(fourthRam) {}

private:
    void showTime();
    Finish fourthRam_;
    int shownSeconds_ = -1;
    int shownMetres_ = -1;
};

// Task 2, the kidnapper's car: the fourth ram starts the kidnapper scene.
class Task2_Tracker : public RamTracker {
public:
    Task2_Tracker();
};

// Task 5, the thieves' car: the fourth ram wins the task.
class Task5_Tracker : public RamTracker {
public:
    Task5_Tracker();
};
