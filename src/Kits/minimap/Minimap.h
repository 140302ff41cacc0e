// The HUD's round map, which moves and turns with the player so that ahead is always up, with every marker on it
// (far ones held at the rim), and the big map: the whole city, north up, with the player's locator.
// Both are UI graphics: put one on an object under a canvas and give it the streets and the player.
#pragma once

#include <memory>

#include "Engine/ui/Graphic.h"
#include "Kits/minimap/MapView.h"
#include "Kits/minimap/StreetMap.h"

namespace eng {

class Minimap : public Graphic {
public:
    std::shared_ptr<const StreetGraph> streets;
    Ref<Object> player;
    float metresAcross = 220;  // the diameter the map shows
    int resolution = 192;      // pixels across of the turned picture
    Color rim = Color::hex(0xf4f7fb);
    // Real seconds between two pictures at most: a map that turns at a dozen frames a second reads the same, and its
    // picture is made on the CPU and sent to the screen each time.
    float refreshSeconds = 1.0f / 12;

    // The view the map shows now: centred on the player, his heading up, scaled to a map `pixels` across.
    MapView view(float pixels) const;
    void draw(const Paint& paint, Rect rect) override;

private:
    void render(const StreetMap& map, const MapView& v);
    TexturePtr picture_;
    MapView shown_;
    bool fresh_ = false;
    double shownAt_ = 0;  // real time of the picture
};

class BigMap : public Graphic {
public:
    std::shared_ptr<const StreetGraph> streets;
    Ref<Object> player;
    Color locator = Color::hex(0x38a1ff);

    // Where a world point lies on the map drawn in `rect`.
    Vec2 toScreen(Vec3 world, Rect rect) const;
    void draw(const Paint& paint, Rect rect) override;
};

// The street picture of a world's graph, painted on first use and shared by both maps.
const StreetMap& streetMapOf(World& w, const StreetGraph& g);

}  // namespace eng
