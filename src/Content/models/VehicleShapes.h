// The outline of a vehicle as a handful of numbers, and the meshes made from it: the painted body with its glass, the
// lamps, and the wheels. One builder serves every car; the extras mark what sets one apart.
#pragma once

#include <cstdint>

#include "Engine/core/Math.h"
#include "Engine/graphics/Mesh.h"
#include "Kits/car/CarHandling.h"

namespace game::vehicles {

enum class Build : uint8_t {
    Car,     // bonnet, cabin and boot
    Pickup,  // a cabin and an open bed behind it
    Lorry,   // a cab and a tall cargo box
    Quad,    // a quad bike with its rider
};

// What sets one vehicle apart; combined as bits.
enum Extra : uint32_t {
    kNone = 0,
    kLightBar = 1 << 0,
    kBullBar = 1 << 1,
    kRoofRack = 1 << 2,
    kSpareWheel = 1 << 3,
    kLightStrip = 1 << 4,  // one lamp across the whole nose and tail
    kStar = 1 << 5,        // a badge on each front door
    kChecks = 1 << 6,      // a band of squares along each side
    kWing = 1 << 7,        // a rear wing on two posts
    kLip = 1 << 8,         // a small lip spoiler on the boot
    kTaxiSign = 1 << 9,
    kWindowRow = 1 << 10,  // a bus's row of windows
    kChunkyTyres = 1 << 11,
    kSideStripe = 1 << 12,  // a thin stripe along each side at the belt
    kDoorBand = 1 << 13,    // the doors in the second colour
};

struct Look {
    Build build = Build::Car;
    float length = 4.5f, width = 1.9f;
    float sill = 0.32f;  // underside of the body
    float hood = 0.92f;  // top of the bonnet
    float belt = 1.0f;   // where the side windows start
    float roof = 1.46f;  // top of the roof
    // Along the car: where the roof ends, and where the windscreen and rear window come down onto the body.
    float roofFront = 0.55f, roofBack = -1.0f;
    float glassFront = 1.25f, glassBack = -1.6f;
    float cabinWidth = 0.9f;  // share of the body's width
    float bevel = 0.12f;
    eng::Color paint{1, 1, 1, 1};
    eng::Color trim{0.12f, 0.24f, 0.53f, 1};  // the doors' band, stripes, checks
    uint32_t extras = kNone;
};

// The painted body, glass, bumpers and extras, in one mesh with colours per part.
eng::MeshPtr bodyMesh(const Look& look, const eng::CarHandling& wheels);
// Head and tail lamps, drawn unlit so they glow.
eng::MeshPtr lampMesh(const Look& look);
// One wheel, its axle along x and its centre at the origin.
eng::MeshPtr wheelMesh(float radius, float width, bool chunky);
// Where the light bar sits, on the roof (or the quad's rack); meaningful only with kLightBar.
eng::Vec3 lightBarSeat(const Look& look);
// The light bar's halves, each a lens that glows.
eng::MeshPtr lightBarLens(const Look& look);

}  // namespace game::vehicles
