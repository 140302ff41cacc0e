// A world with a UI system on a 1920x1080 screen, and small builders for canvases, panels and buttons.
#pragma once

#include <string>

#include "Engine/scene/WorldFixture.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/UISystem.h"
#include "Engine/ui/Widget.h"

struct UIFixture : WorldFixture {
    eng::UISystem& ui = world.system<eng::UISystem>();

    eng::Object& canvas(std::string name, int sortOrder = 0) {
        eng::Object& o = world.create(std::move(name));
        o.add<eng::Canvas>().sortOrder = sortOrder;
        return o;
    }
    // A panel image at `centre` (reference pixels from the parent's top-left corner).
    eng::Object& panel(eng::Object& parent, std::string name, eng::Vec2 centre, eng::Vec2 size) {
        eng::Object& o = world.create(std::move(name), &parent);
        o.add<eng::Widget>().place({0, 0}, centre - size / 2.0f, size);
        o.add<eng::Image>();
        return o;
    }
    eng::Object& backdrop(eng::Object& parent, std::string name) {
        eng::Object& o = world.create(std::move(name), &parent);
        o.add<eng::Widget>().stretch();
        o.add<eng::Image>().color = {0, 0, 0, 0.5f};
        return o;
    }
    // A button whose handler counts clicks.
    eng::Button& button(eng::Object& parent, std::string name, eng::Vec2 centre, int& clicks,
                        eng::Vec2 size = {200, 100}) {
        eng::Object& o = panel(parent, name, centre, size);
        auto& b = o.add<eng::Button>();
        b.onClick.add("Count_" + name, [&clicks] { ++clicks; });
        return b;
    }
    // Screen pixels on the default 1920x1080 screen equal reference pixels.
    void press(int id, eng::Vec2 p) { ui.pointerDown(id, p); }
    void release(int id, eng::Vec2 p) { ui.pointerUp(id, p); }
    void tapAt(eng::Vec2 p, int id = 1) {
        ui.pointerDown(id, p);
        ui.pointerUp(id, p);
        frames(1);
    }
};
