// A bench for beam templates: spawns the chosen beam at the fire point, ends it, steps through the templates, and
// writes two hints on the screen. Its buttons are bound by the scene.
// Scene data: `FirePoint`, `BeamTemplates`, `LaserScript` (the beam that `EndLaser` ends), `a` (the step at start).
#pragma once

#include <functional>
#include <vector>

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"
#include "Engine/scene/Sequence.h"

class LaserBeam;

class DemoLasers : public eng::Component {
public:
    // Builds one beam; the world places it.
    using Template = std::function<eng::Object&(eng::World&)>;

    eng::Ref<eng::Object> FirePoint;
    std::vector<Template> BeamTemplates;
    float windowDpi = 1;  // the hints' scale
    int BeamIndex = 0;
    eng::Ref<eng::Object> Instance;  // the beam spawned last
    eng::Ref<LaserBeam> LaserScript;
    int a = 0;
    float buttonSaver = 0;

    void start() override;
    void onGui(eng::Gui& gui) override;

    void StartLaser();
    void EndLaser();
    void ChangeLaserLeft();
    void ChangeLaserRight();
    // Steps `BeamIndex` by `count`, wrapping round the templates at either end.
    void Counter(int count);

private:
    eng::Sequence destroyLater(eng::Ref<eng::Object> beam);
};
