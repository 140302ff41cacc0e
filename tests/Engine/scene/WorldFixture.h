// A world with an in-memory store and a scripted device, advanced by hand.
#pragma once

#include "Engine/core/App.h"
#include "Engine/core/Settings.h"
#include "Engine/scene/World.h"

struct WorldFixture {
    eng::Settings settings;
    eng::ScriptedApp app;
    eng::SceneCatalog catalog;
    eng::World world{settings, app, &catalog};

    void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) world.step(dt);
    }
    void seconds(double s, float dt = 1.0f / 60) { frames(int(s / dt + 0.5), dt); }
};
