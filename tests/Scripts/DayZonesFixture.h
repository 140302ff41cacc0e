// The controller's cut-down game scene in free roam, with what the day zones and the chase scripts need around them:
// objects named after the field they fill, and colliders that stand for whoever walks or drives in.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Engine/physics/Collider.h"
#include "Engine/ui/Canvas.h"
#include "GameManagerFixture.h"

struct ZoneScene : ::testing::Test, GameScene {
    GameManager* gm = nullptr;

    void SetUp() override { gm = &laterVisit(); }

    VehiclePicker& vp() { return *gm->MainPlayer->get<VehiclePicker>(); }
    eng::Object& obj(const std::string& name, bool active = true) {
        eng::Object& o = world.create(name);
        o.setActive(active);
        return o;
    }
    eng::RefList<eng::Object> list(const std::string& name, int n, bool active) {
        eng::RefList<eng::Object> l;
        for (int i = 0; i < n; ++i) l.push_back(obj(name + std::to_string(i), active));
        return l;
    }
    eng::Canvas& canvas(const std::string& name) { return obj(name).add<eng::Canvas>(); }
    // A collider carrying `tag`, as the player, a car or a scene's marker would.
    eng::Collider& visitor(const std::string& tag) {
        eng::Object& o = obj(tag + " visitor");
        o.tag = tag;
        return o.add<eng::BoxCollider>();
    }
    static bool allOn(const eng::RefList<eng::Object>& l, bool state) { return GameScene::allOn(l, state); }
};
