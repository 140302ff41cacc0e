#include "Scripts/powers/DemoLasers.h"

#include <chrono>

#include "Engine/scene/Transform.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Gui.h"
#include "Engine/ui/UISystem.h"
#include "Scripts/powers/LaserBeam.h"

using namespace std::chrono_literals;

namespace {

constexpr float kPlainDpi = 200;
constexpr auto kEndDelay = 1s;

struct Hint {
    eng::Rect rect;
    const char* text;
};
// The hints name keys and a mouse button that nothing reads: the scene's buttons drive the bench.
constexpr Hint kHints[] = {
    {{10, 5, 400, 20}, "Use the keyboard buttons A/<- and D/-> to change lazers!"},
    {{10, 20, 400, 20}, "Use left mouse button for shooting!"},
};

}  // namespace

void DemoLasers::start() {
    const auto* ui = world().findSystem<eng::UISystem>();
    const float dpi = ui ? ui->dpi() : eng::Gui::kReferenceDpi;
    windowDpi = dpi < kPlainDpi ? 1 : dpi / kPlainDpi;
    Counter(a);
}

void DemoLasers::Counter(int count) {
    BeamIndex += count;
    const int last = int(BeamTemplates.size()) - 1;
    if (BeamIndex > last) BeamIndex = 0;
    if (BeamIndex < 0) BeamIndex = last;
}

void DemoLasers::StartLaser() {
    if (Instance) Instance->destroy();
    eng::Transform& at = FirePoint->transform();
    Instance = world().spawn(BeamTemplates.at(size_t(BeamIndex)), at.position(), at.rotation(), &object());
}

// The beam that goes is the one spawned when this was pressed, even if another has been started since.
void DemoLasers::EndLaser() {
    if (LaserScript) LaserScript->DisablePrepare();
    run(destroyLater(Instance));
}

eng::Sequence DemoLasers::destroyLater(eng::Ref<eng::Object> beam) {
    co_await kEndDelay;
    if (beam) beam->destroy();
}

void DemoLasers::ChangeLaserLeft() {
    buttonSaver = 0;
    Counter(-1);
}

void DemoLasers::ChangeLaserRight() {
    buttonSaver = 0;
    Counter(1);
}

void DemoLasers::onGui(eng::Gui& gui) {
    for (const Hint& h : kHints) {
        const eng::Rect& r = h.rect;
        gui.label({r.x * windowDpi, r.y * windowDpi, r.w * windowDpi, r.h * windowDpi}, h.text);
    }
}
