#include "Content/scenes/StartScenes.h"

#include "Ads/triggers/LoadNextSceneToAds.h"
#include "Ads/triggers/LoadingAD.h"
#include "Content/scenes/AdLayer.h"
#include "Content/scenes/Props.h"
#include "Content/screens/StartScreens.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/scene/World.h"
#include "Shell/Others/AdsInitialization.h"
#include "Shell/Others/DeviceRAMManager.h"
#include "Shell/Others/RemoteConfigInitialize.h"
#include "Shell/UI/ExtraEntryCheck.h"
#include "Shell/UI/LoadingBar.h"
#include "Shell/UI/PreventSleep.h"
#include "Shell/UI/SceneChange.h"

namespace game {

using eng::Object;

namespace {

// A camera that always draws, and the listener: every scene has both from its first frame.
eng::Camera& camera(eng::World& w) {
    Object& cam = w.create("MainCamera");
    auto& c = cam.add<eng::Camera>();
    cam.add<eng::AudioListener>();
    return c;
}

void sun(eng::World& w) {
    Object& s = w.create("Sun");
    s.add<eng::Light>().kind = eng::LightKind::Directional;
    s.transform().setEulerAngles({35, -50, 0});
}

}  // namespace

void buildLaunch(eng::World& w) {
    props::sky(w, props::SkyTime::Dusk);
    camera(w);
    Object& splash = screens::splash(w);
    splash.add<SceneChange>();
}

void buildStartup(eng::World& w) {
    // A street at dusk behind the screens.
    props::sky(w, props::SkyTime::Dusk);
    sun(w);
    auto& cam = camera(w);
    auto& orbit = cam.object().add<props::SlowOrbit>();
    orbit.focus = {0, 2, 0};
    orbit.yaw = 250;
    orbit.distance = 16;
    orbit.height = 6;
    props::street(w, 120);
    props::cruiser(w, "Cruiser", {-2, 0, -2}, 70);

    // The remote settings first: their creation seeds the keys that everything after them reads.
    Object& remote = w.create("RemoteSettings");
    remote.add<AdsInitialization>();
    remote.add<RemoteConfigInitialize>();
    Object& device = w.create("Device");
    device.add<DeviceRAMManager>();
    device.add<PreventSleep>();
    buildAdLayer(w);
    buildAnalytics(w);
    buildWatchdog(w);

    Object& ui = screens::canvas(w, "StartUI");
    auto& entry = ui.add<ExtraEntryCheck>();
    ui.add<LoadNextSceneToAds>().nextSceneName = "Menu";
    Object& privacy = screens::consent(ui, "Privacy", HANDLER(entry, Accept), HANDLER(entry, Policy));
    auto screen = screens::loading(ui, "Loading", "Beat Eleven",
                                   "Tip: a pulled-over car tells its story. Open the doors and the trunk before you "
                                   "judge the driver.");
    Object& loading = *screen.root;
    loading.add<LoadingAD>();
    loading.add<LoadingBar>().loadingBar = screen.bar;
    // Held back until the consent is known, so that the bar's enable hook sees it.
    loading.setActive(false);
    privacy.setActive(false);
    entry.Privacy = &privacy;
    entry.Loading = &loading;
}

}  // namespace game
