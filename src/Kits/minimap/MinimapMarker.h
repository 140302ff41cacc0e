// A mark on the minimap and the big map for the object it sits on: a mission zone, a day's marker, the player.
// Markers announce themselves while switched on, so the maps never search the scene.
#pragma once

#include <string>
#include <vector>

#include "Engine/core/Math.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/System.h"

namespace eng {

class MinimapMarker : public Component {
public:
    std::string icon = "place";  // a name of the icon font
    Color color = Color::hex(0xffc83d);
    float size = 44;         // reference pixels
    bool showOnEdge = true;  // when beyond the minimap's reach, kept at its rim, pointing the way
    // The player's own arrow: drawn at the centre of the minimap and turned with him on the big map.
    bool isPlayer = false;

    void onEnable() override;
    void onDisable() override;
};

// The markers switched on in a world.
struct MinimapMarkers : System {
    explicit MinimapMarkers(World&) {}
    std::vector<Ref<MinimapMarker>> list;
};

}  // namespace eng
