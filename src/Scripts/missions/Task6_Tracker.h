// The speed camera: the task car carries this tracker to the camera against the same clock as the run against the
// clock. On arrival the screen fades, the car and its HUD go and the camera's view comes up with its shutter button;
// each press photographs the car passing in front of the camera, shows it in the photo, and after the photo's scene
// brings the view back, until the third photo wins the task.
// The passing cars tell the tracker which of them is in front (`Car1` .. `Car5`), and `Shutter_Off` takes the button
// away while none is; both are called by the scene, as is `OnShutter_Click` by the shutter button.
// Scene data: every reference below, `enterScenario` true to arm the warning, `timeLeft` when the limit is not 150 s.
// It sits among the task's objects, outside `MainCar`, on an object that the car's contacts reach.
#pragma once

#include "Engine/audio/AudioClip.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"
#include "Engine/scene/Sequence.h"

namespace eng {
class AudioSource;
class Label;
}  // namespace eng

class GameManager;

class Task6_Tracker : public eng::Component {
public:
    eng::Ref<GameManager> GM;
    bool canCollide = false;     // the camera is reached once
    bool enterScenario = false;  // the last-30-seconds warning is armed
    bool CanUpdate = false;      // the clock runs
    float timeLeft = 150;
    eng::Ref<eng::Label> timerText;
    eng::Ref<eng::AudioSource> CountSound;
    eng::Ref<eng::Object> WarningPanel;
    eng::Ref<eng::Object> FadePAnel;
    eng::Ref<eng::Object> SpeedCheckBar;  // the photo HUD
    eng::Ref<eng::Object> Shutter_BT;
    eng::Ref<eng::Object> Timer, Destination;
    // The photographed car as the photo shows it.
    eng::Ref<eng::Object> Turismo, Etron, SUV, Bus, Jeep;
    eng::Ref<eng::Object> SpeedCut;      // the scene after a photo
    eng::Ref<eng::Object> ShutterSpeed;  // the flash
    // The camera's view: its scene, the viewfinder, the scan line and the speed display.
    eng::Ref<eng::Object> TaskCut, DottedScreen, Scanz, TargetSpeedParent;
    eng::RefList<eng::Object> MainCar;  // what the drive needs, away at the camera
    eng::Ref<eng::Label> SpeedCheckCounter;
    int CarCounter = 1;  // the photo under way, 1..3
    int CurrentCar = 0;  // in front of the camera: 1 Turismo, 2 SUV, 3 Etron, 4 Jeep, 5 Bus; 0 none
    eng::Ref<eng::AudioSource> Source;
    eng::AudioClipPtr Shutterx;
    eng::Ref<eng::Object> DestinedPos, Carpos;

    void start() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override;
    void LateFuncs();
    void OnShutter_Click();
    void Car1();
    void Car2();
    void Car3();
    void Car4();
    void Car5();
    void Shutter_Off();
    void OnTimerEnd();

private:
    eng::Sequence Photo();
    void showCounter();
    // A second press before the button goes would take a second photo of the same car.
    bool developing_ = false;
};
