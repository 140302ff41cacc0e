/*
 * Turns a Look, the outline of a vehicle in numbers, into meshes by stacking simple solids in one
 * MeshBuilder. bodyMesh chooses the helpers by build, then adds the extras; lampMesh, wheelMesh
 * and lightBarLens give separate meshes, so each can be placed and given a material of its own.
 * All but the wheel and the lens are measured in the vehicle's space: y = 0 is the ground, +z the
 * nose and z = 0 the middle of the length. Many parts stand a centimetre or so proud of the
 * surface they decorate, so that they show and do not flicker against it.
 */
#include "Content/models/VehicleShapes.h"

#include <cmath>
#include <utility>

#include "Content/models/VehicleParts.h"
#include "Engine/graphics/MeshBuilder.h"

namespace game::vehicles {

using namespace eng;

namespace {

// The bonnet, the waist under the windows and, on a pickup, only as far back as the cabin.
void lowerBody(MeshBuilder& b, const Look& k) {
    const float halfL = k.length / 2;
    b.box({k.width, k.hood - k.sill, k.length}, k.paint, place({0, (k.sill + k.hood) / 2, 0}), k.bevel);
    // A belt no more than a centimetre above the bonnet leaves no waist worth drawing. Otherwise,
    // with hood 0.92 and belt 1.0, the waist is 0.12 high around y = 0.94: it starts at 0.88, sunk
    // 4 cm into the box below, and ends exactly at the belt where the cabin begins.
    if (k.belt <= k.hood + 0.01f) return;
    const float back = k.build == Build::Pickup ? k.roofBack - 0.05f : -halfL;
    const float front = k.glassFront + 0.02f;
    b.box({k.width, k.belt - k.hood + 0.04f, front - back}, k.paint,
          place({0, (k.hood + k.belt) / 2 - 0.02f, (front + back) / 2}), std::min(k.bevel, 0.08f));
}

// Roof and pillars in the paint, windows in glass, windscreen and rear window raked down onto the body.
void cabin(MeshBuilder& b, const Look& k) {
    // The cabin stands on the belt and is narrower than the body by the share cabinWidth.
    const float w = k.width * k.cabinWidth, h = k.roof - k.belt, len = k.roofFront - k.roofBack;
    const float midZ = (k.roofFront + k.roofBack) / 2, midY = (k.belt + k.roof) / 2;
    b.box({w, h, len}, k.paint, place({0, midY, midZ}), 0.06f);
    // The pane runs from 0.10 to 0.82 of the cabin's height, which leaves a strip of paint under
    // the windows and a thicker one along the roof.
    const float paneH = h * 0.72f, paneY = k.belt + h * 0.46f;
    if (k.extras & kWindowRow) {
        // Panes are 0.95 long and 1.15 apart, so 0.2 of paint shows between them. For a roof from
        // -4.95 to 4.75, z starts at -4.25 and gives eight panes, the last one ending at 4.725.
        for (float z = k.roofBack + 0.7f; z < k.roofFront - 0.5f; z += 1.15f)
            b.box({w + 0.03f, paneH, 0.95f}, kGlass, place({0, paneY, z + 0.45f}));
    } else {
        // One glass box passes right through the cabin and shows 1.5 cm on either side, so it
        // makes the windows of both sides at once. The pillar is wider again by 2 cm to cover the
        // glass.
        b.box({w + 0.03f, paneH, len * 0.9f}, kGlass, place({0, paneY, midZ}));
        // The pillar between front and rear doors.
        if (len > 1.5f) b.box({w + 0.05f, paneH + 0.02f, 0.09f}, k.paint, place({0, paneY, midZ + len * 0.08f}));
    }
    // The wedge fills the space between the roof's edge and the foot of the glass. When that space
    // is 5 cm or less, a flat upright pane is set on the cabin's face instead.
    if (k.glassFront - k.roofFront > 0.05f)
        b.wedge({w, h, k.glassFront - k.roofFront}, kGlass, place({0, midY, (k.glassFront + k.roofFront) / 2}));
    else
        b.box({w * 0.92f, paneH, 0.04f}, kGlass, place({0, paneY, k.roofFront + 0.01f}));
    // The same choice at the back, with the wedge turned half round so that it slopes towards the
    // tail. A roofBack of -2.38 with glassBack -2.42 is 4 cm apart and gets the flat pane.
    if (k.roofBack - k.glassBack > 0.05f)
        b.wedge({w, h, k.roofBack - k.glassBack}, kGlass,
                place({0, midY, (k.roofBack + k.glassBack) / 2}, {0, 180, 0}));
    else
        b.box({w * 0.9f, paneH * 0.8f, 0.04f}, kGlass, place({0, paneY, k.roofBack - 0.01f}));
    for (float side : {-1.0f, 1.0f})
        b.box({0.14f, 0.09f, 0.16f}, k.paint, place({side * (w / 2 + 0.07f), k.belt + 0.1f, k.roofFront + 0.12f}));
}

// An open bed behind the cabin: walls, tailgate and a dark liner.
void pickupBed(MeshBuilder& b, const Look& k) {
    // The bed starts 12 cm behind the roof, just past the waist that lowerBody ends at roofBack -
    // 0.05.
    const float back = -k.length / 2, front = k.roofBack - 0.12f, len = front - back, midZ = (front + back) / 2;
    // With hood 1.15 and belt 1.25 the walls are 0.16 high and run from 1.14 to 1.30, their foot a
    // centimetre inside the lower body so that no gap opens.
    const float top = k.belt + 0.04f, h = top - k.hood + 0.02f, y = k.hood - 0.01f + h / 2;
    for (float side : {-1.0f, 1.0f})
        b.box({0.09f, h, len}, k.paint, place({side * (k.width / 2 - 0.045f), y, midZ}), 0.03f);
    b.box({k.width, h, 0.09f}, k.paint, place({0, y, back + 0.045f}), 0.03f);
    b.box({k.width, h, 0.09f}, k.paint, place({0, y, front - 0.045f}), 0.03f);
    // The 0.18 taken off both ways is two walls of 0.09, so the liner fits between them.
    b.box({k.width - 0.18f, 0.03f, len - 0.18f}, kDark, place({0, k.hood + 0.01f, midZ}));
}

// A cab at the front and a tall box behind, on a dark chassis.
void lorry(MeshBuilder& b, const Look& k) {
    // The roof ends, the glass positions and cabinWidth are not read here; the cab has a fixed
    // length of 2. A lorry's row can therefore leave roofFront to glassBack at 0.
    const float halfL = k.length / 2, cabLen = 2.0f, cabBack = halfL - cabLen;
    b.box({k.width * 0.9f, 0.3f, k.length - 0.2f}, kDark, place({0, k.sill + 0.15f, 0}));
    b.box({k.width, k.roof - k.sill, cabLen}, k.paint, place({0, (k.sill + k.roof) / 2, halfL - cabLen / 2}), 0.15f);
    const float paneH = (k.roof - k.belt) * 0.75f, paneY = k.belt + (k.roof - k.belt) * 0.45f;
    b.box({k.width * 0.86f, paneH, 0.04f}, kGlass, place({0, paneY, halfL + 0.005f}));
    b.box({k.width + 0.03f, paneH, cabLen * 0.55f}, kGlass, place({0, paneY, halfL - cabLen * 0.4f}));
    // At length 7.5 the cab ends at z = 1.75 and the box is 5.35 long, from -3.75 to 1.60, which
    // leaves a gap of 0.15 behind the cab. The box rests on the chassis at sill + 0.3. The 0.55
    // above the roof is repeated in the lorry's collider in makeDrivable and must change with it.
    const float boxTop = k.roof + 0.55f, boxLen = cabBack + halfL - 0.15f;
    b.box({k.width + 0.1f, boxTop - k.sill - 0.3f, boxLen}, k.trim,
          place({0, (boxTop + k.sill + 0.3f) / 2, -halfL + boxLen / 2}), 0.06f);
    b.box({k.width + 0.12f, 0.35f, boxLen * 0.9f}, k.paint, place({0, boxTop - 0.5f, -halfL + boxLen / 2}));
}

// Dark wells behind the wheels, so the wheels sit in the body rather than on it.
void wheelWells(MeshBuilder& b, const Look& k, const CarHandling& h) {
    // One box across the full width serves both wheels of an axle. A radius of 0.36 gives a well
    // from about y = 0.21 to 0.75, a little above the top of the tyre at 0.72.
    const float r = h.wheelRadius * 1.12f;
    for (float z : {h.frontAxle, h.rearAxle})
        b.box({k.width + 0.02f, r * 1.35f, r * 2.1f}, kBlack, place({0, h.wheelRadius + r * 0.3f, z}));
}

// Bumpers, grille, plates and the liveries.
void trimmings(MeshBuilder& b, const Look& k) {
    const float halfL = k.length / 2, lowY = k.sill + 0.1f;
    for (float end : {-1.0f, 1.0f}) {
        b.box({k.width * 0.98f, 0.2f, 0.16f}, kDark, place({0, lowY, end * (halfL + 0.03f)}), 0.05f);
        b.box({0.5f, 0.13f, 0.03f}, kPlate, place({0, lowY + 0.2f, end * (halfL + 0.01f)}));
    }
    if (k.build != Build::Lorry)
        b.box({k.width * 0.46f, 0.14f, 0.04f}, kBlack, place({0, k.hood - 0.24f, halfL + 0.01f}));
    // The band covers the body's side from 0.3 to 0.8 of the way between sill and bonnet: with
    // 0.32 and 0.92, from 0.50 to 0.80.
    const float bandY = k.sill + (k.hood - k.sill) * 0.55f, bandH = (k.hood - k.sill) * 0.5f;
    // The band follows the cabin but stops at least 0.6 short of the tail. With length 4.9 and
    // roofBack -2.1 it would reach -2.25 and is held at -1.85.
    const float doorsFront = k.roofFront + 0.35f, doorsBack = std::max(k.roofBack - 0.15f, -halfL + 0.6f);
    if (k.extras & kDoorBand)
        b.box({k.width + 0.015f, bandH, doorsFront - doorsBack}, k.trim,
              place({0, bandY, (doorsFront + doorsBack) / 2}));
    if (k.extras & kChecks) {
        // Two rows of squares, each the other's opposite.
        int i = 0;
        // The colour goes by the sum of column and row, so the first column is white below and
        // trim above, and the next one the reverse. Each box spans the width and so marks both
        // sides.
        for (float z = -halfL + 0.55f; z < halfL - 0.45f; z += 0.3f, ++i)
            for (int row = 0; row < 2; ++row)
                b.box({k.width + 0.015f, bandH / 2, 0.3f}, (i + row) % 2 ? k.trim : kWhite,
                      place({0, bandY + (row ? bandH / 4 : -bandH / 4), z + 0.15f}));
    }
    if (k.extras & kSideStripe)
        b.box({k.width + 0.02f, 0.07f, k.length * 0.92f}, k.trim, place({0, k.hood - 0.06f, 0}));
    // A five-sided cylinder laid on its side gives a flat pentagon. It stands 3 cm off the body
    // and so in front of the door band, which stands out by less than 1 cm.
    if (k.extras & kStar)
        for (float side : {-1.0f, 1.0f})
            b.cylinder(0.14f, 0.14f, 0.03f, 5, kGold,
                       place({side * (k.width / 2 + 0.015f), bandY, k.roofFront - 0.05f}, {0, 0, 90}));
}

// Each bit is tested by itself, so extras combine freely. bodyMesh calls this for every build, the
// quad included, so a part added here must make sense for whichever rows of the tables carry its
// bit.
void extras(MeshBuilder& b, const Look& k) {
    const float halfL = k.length / 2, cabinW = k.width * k.cabinWidth;
    if (k.extras & kBullBar) {
        for (float x : {-0.45f, 0.45f})
            b.box({0.07f, 0.6f, 0.07f}, kDark, place({x * k.width, k.sill + 0.35f, halfL + 0.2f}));
        for (float y : {k.sill + 0.2f, k.sill + 0.62f})
            b.box({k.width * 0.95f, 0.07f, 0.07f}, kDark, place({0, y, halfL + 0.2f}));
    }
    if (k.extras & kRoofRack) {
        for (float side : {-1.0f, 1.0f})
            b.box({0.05f, 0.08f, (k.roofFront - k.roofBack) * 0.9f}, kDark,
                  place({side * cabinW * 0.45f, k.roof + 0.06f, (k.roofFront + k.roofBack) / 2}));
        // Cross bars sit at 15 and 85 percent of the roof's length: for a roof from -1.95 to 0.85,
        // at z = -1.53 and 0.43.
        for (float t : {0.15f, 0.85f})
            b.box({cabinW * 0.92f, 0.04f, 0.05f}, kDark, place({0, k.roof + 0.1f, lerp(k.roofBack, k.roofFront, t)}));
    }
    if (k.extras & kSpareWheel) {
        b.cylinder(0.36f, 0.36f, 0.22f, 12, kTyre, place({0, k.belt - 0.1f, -halfL - 0.13f}, {90, 0, 0}));
        // Same centre as the tyre but 2 cm deeper, so the coloured middle shows a centimetre
        // beyond it.
        b.cylinder(0.2f, 0.2f, 0.24f, 8, k.trim, place({0, k.belt - 0.1f, -halfL - 0.13f}, {90, 0, 0}));
    }
    if (k.extras & kWing) {
        for (float x : {-0.55f, 0.55f}) b.box({0.06f, 0.22f, 0.1f}, kBlack, place({x, k.belt + 0.1f, -halfL + 0.28f}));
        b.box({k.width * 0.96f, 0.05f, 0.34f}, k.paint, place({0, k.belt + 0.24f, -halfL + 0.26f}, {-6, 0, 0}), 0.02f);
        b.box({0.04f, 0.14f, 0.36f}, k.trim, place({-k.width * 0.48f, k.belt + 0.22f, -halfL + 0.26f}));
        b.box({0.04f, 0.14f, 0.36f}, k.trim, place({k.width * 0.48f, k.belt + 0.22f, -halfL + 0.26f}));
    }
    if (k.extras & kLip) b.box({k.width * 0.9f, 0.05f, 0.12f}, kBlack, place({0, k.belt + 0.03f, -halfL + 0.1f}));
    if (k.extras & kTaxiSign) {
        const float z = (k.roofFront + k.roofBack) / 2;
        b.box({0.7f, 0.2f, 0.26f}, kTaxiYellow, place({0, k.roof + 0.1f, z}), 0.04f);
        b.box({0.72f, 0.06f, 0.28f}, kBlack, place({0, k.roof + 0.1f, z}));
    }
    if (k.extras & kLightBar) {
        // The halves below sit at 0.18 of the cabin's width and 0.13 above the seat. model() in
        // Vehicles.cpp repeats both numbers to lay the glowing lenses over them, red on the -x
        // side, so the two places must change together.
        const Vec3 seat = lightBarSeat(k);
        b.box({cabinW * 0.72f, 0.08f, 0.32f}, kBlack, place(seat + Vec3(0, 0.04f, 0)), 0.02f);
        // Unlit halves show through whenever the glowing one is switched off.
        for (float side : {-1.0f, 1.0f})
            b.box({cabinW * 0.32f, 0.12f, 0.28f}, side < 0 ? kRedLensDim : kBlueLensDim,
                  place(seat + Vec3(side * cabinW * 0.18f, 0.13f, 0)), 0.03f);
    }
}

}  // namespace

// Both the dark housing in the body mesh and the LightBar object take their place from here, which
// keeps them together. On a roof from -1.0 to 0.5 the seat is a tenth of the roof's length behind
// its middle, at z = -0.4.
Vec3 lightBarSeat(const Look& k) {
    if (k.build == Build::Quad) return {0, 1.32f, -0.82f};
    return {0, k.roof, (k.roofFront + k.roofBack) / 2 - (k.roofFront - k.roofBack) * 0.1f};
}

// Centred on its own origin, since model() places it twice, and each material gives its half the
// colour. It is 2 cm larger each way than the unlit half, so when shown it hides that half
// completely. The quad's 0.6 equals width times cabinWidth in its row.
MeshPtr lightBarLens(const Look& k) {
    const float w = (k.build == Build::Quad ? 0.6f : k.width * k.cabinWidth) * 0.32f + 0.02f;
    return MeshBuilder("LightBarLens").box({w, 0.14f, 0.3f}, kWhite, Mat4(1), 0.03f).build();
}

MeshPtr bodyMesh(const Look& k, const CarHandling& h) {
    MeshBuilder b("VehicleBody");
    if (k.build == Build::Quad) {
        quadBody(b, k, h);
    } else if (k.build == Build::Lorry) {
        lorry(b, k);
    } else {
        lowerBody(b, k);
        cabin(b, k);
        // A pickup is a car whose waist stops at the cabin, with the bed added behind it.
        if (k.build == Build::Pickup) pickupBed(b, k);
    }
    // The quad leaves these out: quadBody alone makes its shape, apart from the extras.
    if (k.build != Build::Quad) {
        wheelWells(b, k, h);
        trimmings(b, k);
    }
    extras(b, k);
    return b.build();
}

MeshPtr lampMesh(const Look& k) {
    MeshBuilder b("VehicleLamps");
    const float halfL = k.length / 2;
    if (k.build == Build::Quad) {
        b.box({0.32f, 0.1f, 0.05f}, kHeadLamp, place({0, 0.8f, 0.98f}));
        b.box({0.3f, 0.07f, 0.04f}, kTailLamp, place({0, 0.78f, -0.94f}));
        return b.build();
    }
    // A lorry has no bonnet to measure down from, so its head lamps are set from the sill.
    const float headY = k.build == Build::Lorry ? k.sill + 0.5f : k.hood - 0.13f;
    // On a car the tail lamps hang under the belt; the bonnet's height decides only when the belt
    // is less than 2 cm above it. With belt 1.0 and hood 0.92 the result is 0.88.
    const float tailY = k.build == Build::Car ? std::max(k.belt - 0.12f, k.hood - 0.1f) : k.hood - 0.12f;
    // Returns early, so the strip replaces the paired lamps.
    if (k.extras & kLightStrip) {
        b.box({k.width * 0.86f, 0.06f, 0.04f}, kHeadLamp, place({0, headY + 0.02f, halfL + 0.005f}));
        b.box({k.width * 0.88f, 0.07f, 0.04f}, kTailLamp, place({0, tailY, -halfL - 0.005f}));
        return b.build();
    }
    for (float side : {-1.0f, 1.0f}) {
        b.box({0.36f, 0.13f, 0.05f}, kHeadLamp, place({side * (k.width / 2 - 0.3f), headY, halfL + 0.005f}));
        b.box({0.34f, 0.12f, 0.05f}, kTailLamp, place({side * (k.width / 2 - 0.26f), tailY, -halfL - 0.005f}));
    }
    return b.build();
}

MeshPtr wheelMesh(float radius, float width, bool chunky) {
    MeshBuilder b("Wheel");
    // The quarter turn about z lays the cylinder's axis along x, the axle.
    const Mat4 axle = place({0, 0, 0}, {0, 0, 90});
    b.cylinder(radius, radius, width, chunky ? 10 : 12, kTyre, axle);
    if (chunky)
        for (float side : {-1.0f, 1.0f})
            b.cylinder(radius * 0.96f, radius * 0.9f, 0.03f, 10, kTyre, place({side * width / 2, 0, 0}, {0, 0, 90}));
    // The rim, its spokes and the hub are flat faces on the two sides: a wheel is drawn by the dozen in the traffic,
    // and nothing of the rim inside the tyre is ever seen.
    const float rimAt = width / 2 + (chunky ? 0.035f : 0.01f);
    for (float side : {-1.0f, 1.0f}) {
        // Three layers face outwards on each side: the rim, the spokes 5 mm further out and the
        // hub at 1 cm, where it covers the crossing of the spokes.
        const float x = side * rimAt;
        b.disc(radius * 0.58f, 8, kRim, place({x, 0, 0}, {0, -90 * side, 0}));
        b.disc(radius * 0.2f, 6, kDark, place({x + side * 0.01f, 0, 0}, {0, -90 * side, 0}));
        // Spokes across the rim, so a turning wheel is seen to turn.
        for (float a : {0.0f, 60.0f, 120.0f}) {
            // Each bar crosses the whole rim, so three angles give six spokes. They reach 0.52 of
            // the radius, inside the rim's 0.58. The cross product of along and across points to
            // +x, so the unswapped corners face that side.
            const float r = glm::radians(a);
            const Vec3 along{0, std::cos(r), std::sin(r)}, across{0, -std::sin(r), std::cos(r)};
            const Vec3 at{x + side * 0.005f, 0, 0};
            const Vec3 l = along * (radius * 0.52f), t = across * 0.035f;
            Vec3 p0 = at - l - t, p1 = at + l - t, p2 = at + l + t, p3 = at - l + t;
            // The winding that faces the side the spokes are on.
            if (side < 0) std::swap(p1, p3);
            b.triangle(p0, p1, p2, kRimDark);
            b.triangle(p0, p2, p3, kRimDark);
        }
    }
    return b.build();
}

}  // namespace game::vehicles
