/*
 * Builds the city's vehicles as objects in a World from two fixed tables, one row per model with
 * its outline and its handling. model() makes the visible tree from meshes that are built once and
 * shared; makeDrivable() then adds colliders, car physics and sound to that tree. police() does
 * both, while policeModel() and civilianModel() stop after the first. The steps are tied together
 * by object names: makeDrivable() finds the wheels, and setHeadLights() the lamp's light, by the
 * names model() gave them.
 */
#include "Content/models/Vehicles.h"

#include <map>

#include "Content/models/VehicleParts.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/World.h"
#include "Kits/car/CarPhysics.h"

namespace game::vehicles {

using namespace eng;

namespace {

// The tables fill this by position, so a field added to or moved within Look or CarHandling shifts
// every number after it, often without a compile error. Rows are also identified by their address,
// in the mesh cache, and so must stay in place while the program runs.
struct Model {
    Look look;
    CarHandling handling;
};

// The bits shared by the rows with coloured doors. The sedan, quad and sport rows name kLightBar
// by itself, so a change here does not reach them.
constexpr uint32_t kPoliceLivery = kLightBar | kDoorBand;

// The nine police vehicles, in the order of their numbers: outline and livery, then how each drives.
// clang-format off
constexpr std::array<Model, 9> kPoliceModels{{
    // Cruiser: the saloon, white with navy doors.
    {{Build::Car, 4.6f, 1.9f, 0.32f, 0.9f, 1.0f, 1.5f, 0.5f, -1.0f, 1.2f, -1.55f, 0.9f, 0.12f,
      kWhite, Color::hex(0x1F3C88), kPoliceLivery},
     {1500, 10500, 46, 9, 16000, 1.3f, 34, 7, 2.6f, 0.32f, 0.11f, 0.55f, 0.36f, 1.7f, 1.42f, -1.38f, false,
      {0, 0.32f, 0.02f}}},
    // Sheriff: the big brown SUV with white doors and a star.
    {{Build::Car, 4.9f, 2.0f, 0.46f, 1.1f, 1.2f, 1.86f, 0.7f, -2.1f, 1.25f, -2.3f, 0.93f, 0.14f,
      Color::hex(0x5B4636), kWhite, kPoliceLivery | kStar},
     {2200, 13500, 40, 8, 20000, 1.22f, 32, 6.5f, 2.3f, 0.36f, 0.13f, 0.6f, 0.42f, 1.76f, 1.55f, -1.5f, true,
      {0, 0.4f, 0}}},
    // Truck: the navy pickup with a bull bar.
    {{Build::Pickup, 5.3f, 2.0f, 0.48f, 1.15f, 1.25f, 1.92f, 0.8f, -0.45f, 1.35f, -0.45f, 0.93f, 0.1f,
      Color::hex(0x24365E), kWhite, kPoliceLivery | kBullBar},
     {2300, 13000, 38, 8, 20000, 1.15f, 31, 6, 2.2f, 0.38f, 0.14f, 0.6f, 0.43f, 1.76f, 1.75f, -1.6f, false,
      {0, 0.42f, 0.1f}}},
    // Coupe: low and black, white doors, a long bonnet.
    {{Build::Car, 4.5f, 1.88f, 0.28f, 0.78f, 0.88f, 1.3f, 0.2f, -0.9f, 1.05f, -1.75f, 0.86f, 0.14f,
      Color::hex(0x1E2128), kWhite, kPoliceLivery | kLip},
     {1450, 12500, 52, 9, 17000, 1.38f, 33, 6.5f, 2.8f, 0.28f, 0.09f, 0.6f, 0.35f, 1.68f, 1.38f, -1.35f, false,
      {0, 0.28f, 0}}},
    // Electric: smooth and white, teal trim, one lamp across nose and tail.
    {{Build::Car, 4.8f, 1.95f, 0.34f, 0.95f, 1.03f, 1.58f, 0.45f, -1.35f, 1.4f, -1.95f, 0.9f, 0.2f,
      kWhite, Color::hex(0x1BA6C9), kPoliceLivery | kLightStrip | kSideStripe},
     {2100, 16000, 50, 9, 19000, 1.32f, 33, 6.5f, 2.6f, 0.32f, 0.1f, 0.6f, 0.38f, 1.73f, 1.5f, -1.5f, true,
      {0, 0.3f, 0}}},
    // Sedan: silver, with a band of blue and white squares.
    {{Build::Car, 4.7f, 1.86f, 0.32f, 0.92f, 1.0f, 1.48f, 0.55f, -1.1f, 1.25f, -1.6f, 0.9f, 0.1f,
      Color::hex(0xDDE2EA), Color::hex(0x1F63D6), kLightBar | kChecks},
     {1550, 11500, 48, 9, 17000, 1.32f, 34, 7, 2.7f, 0.3f, 0.1f, 0.58f, 0.36f, 1.66f, 1.45f, -1.4f, false,
      {0, 0.3f, 0}}},
    // Quad: a white quad bike with its rider.
    {{Build::Quad, 1.9f, 0.6f, 0.3f, 0.8f, 0.9f, 1.3f, 0, 0, 0, 0, 1, 0.05f,
      kWhite, Color::hex(0x1F3C88), kLightBar},
     {380, 3600, 26, 6, 5500, 1.2f, 30, 9, 3.2f, 0.24f, 0.07f, 0.55f, 0.3f, 0.96f, 0.62f, -0.6f, true,
      {0, 0.34f, 0}}},
    // Off-roader: tall and boxy, olive and white, bull bar, rack and a spare wheel.
    {{Build::Car, 4.6f, 1.98f, 0.52f, 1.18f, 1.28f, 1.96f, 0.85f, -1.95f, 1.2f, -2.05f, 0.94f, 0.08f,
      Color::hex(0x3A4F41), kWhite, kPoliceLivery | kBullBar | kRoofRack | kSpareWheel | kChunkyTyres},
     {2300, 13000, 40, 8, 19000, 1.25f, 33, 7, 2.4f, 0.42f, 0.15f, 0.6f, 0.45f, 1.72f, 1.5f, -1.45f, true,
      {0, 0.42f, 0}}},
    // Sport: wide, low and blue, a white stripe and a rear wing.
    {{Build::Car, 4.5f, 2.0f, 0.24f, 0.7f, 0.8f, 1.18f, 0.05f, -1.0f, 1.0f, -1.8f, 0.84f, 0.16f,
      Color::hex(0x2F6BFF), kWhite, kLightBar | kWing | kSideStripe},
     {1400, 15500, 58, 9, 19000, 1.48f, 32, 6, 3.0f, 0.24f, 0.08f, 0.65f, 0.36f, 1.8f, 1.4f, -1.35f, true,
      {0, 0.26f, 0}}},
}};

// Sedan, hatchback, van, taxi, bus and lorry, in the order of Civilian.
constexpr std::array<Model, kCivilianKinds> kCivilianModels{{
    {{Build::Car, 4.5f, 1.84f, 0.32f, 0.9f, 0.98f, 1.46f, 0.5f, -1.05f, 1.2f, -1.55f, 0.9f, 0.12f,
      kWhite, kWhite, kNone},
     {1350, 8000, 30, 7, 15000, 1.25f, 34, 8, 2.4f, 0.3f, 0.1f, 0.55f, 0.35f, 1.64f, 1.4f, -1.35f, false,
      {0, 0.3f, 0}}},
    {{Build::Car, 3.9f, 1.78f, 0.3f, 0.88f, 0.98f, 1.5f, 0.45f, -1.55f, 1.05f, -1.85f, 0.9f, 0.14f,
      kWhite, kWhite, kNone},
     {1100, 6500, 28, 7, 13000, 1.25f, 35, 8, 2.5f, 0.28f, 0.09f, 0.55f, 0.32f, 1.6f, 1.22f, -1.22f, false,
      {0, 0.3f, 0}}},
    {{Build::Car, 4.9f, 1.95f, 0.36f, 1.0f, 1.15f, 2.2f, 1.2f, -2.38f, 1.75f, -2.42f, 0.96f, 0.12f,
      kWhite, kWhite, kNone},
     {2000, 8500, 26, 6, 17000, 1.15f, 32, 8, 2.2f, 0.32f, 0.11f, 0.55f, 0.38f, 1.73f, 1.6f, -1.6f, false,
      {0, 0.38f, 0}}},
    {{Build::Car, 4.6f, 1.86f, 0.32f, 0.9f, 0.98f, 1.46f, 0.5f, -1.05f, 1.2f, -1.55f, 0.9f, 0.12f,
      kTaxiYellow, kBlack, kChecks | kTaxiSign},
     {1400, 8000, 30, 7, 15000, 1.25f, 34, 8, 2.4f, 0.3f, 0.1f, 0.55f, 0.35f, 1.66f, 1.42f, -1.38f, false,
      {0, 0.3f, 0}}},
    {{Build::Car, 10.0f, 2.5f, 0.36f, 1.1f, 1.35f, 3.0f, 4.75f, -4.95f, 4.98f, -4.97f, 0.98f, 0.18f,
      Color::hex(0xE5484D), kWhite, kWindowRow | kSideStripe},
     {9000, 30000, 20, 5, 70000, 1.1f, 30, 10, 1.8f, 0.3f, 0.1f, 0.6f, 0.5f, 2.2f, 3.4f, -3.0f, false,
      {0, 0.5f, 0}}},
    {{Build::Lorry, 7.5f, 2.4f, 0.45f, 1.2f, 1.55f, 2.8f, 0, 0, 0, 0, 1, 0.12f,
      Color::hex(0x3D7DD8), Color::hex(0xEDEFF2), kNone},
     {7000, 26000, 22, 5, 60000, 1.1f, 30, 9, 1.8f, 0.32f, 0.1f, 0.6f, 0.5f, 2.1f, 2.7f, -2.4f, false,
      {0, 0.5f, 0}}},
}};
// clang-format on

constexpr std::array<Color, kCivilianPaints> kCivilianPaintColors{
    Color::hex(0xE5484D), Color::hex(0x3D7DD8), Color::hex(0xF2F2F2),
    Color::hex(0x3DB866), Color::hex(0xF29E4C), Color::hex(0x8E6CC8),
};

// The order matters: model() reads the index as left for even, right for odd, front for the first
// two and rear for the others, and makeDrivable() fills wheelModels in the same order.
constexpr std::array<std::string_view, 4> kWheelNames{"Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR"};

// The lens is made for every model, but model() uses it only when the row has kLightBar.
struct Meshes {
    MeshPtr body, lamps, wheel, lens;
};

// Meshes never change once built, so every copy of a model shares them and the renderer draws them together.
const Meshes& meshesFor(const Model& m, int paint) {
    // The key is the row's address and the paint, where -1 stands for the row's own colour, so one
    // model in six paints takes six entries. Entries are never removed, and a std::map does not
    // move them when others are added, so the returned reference stays valid.
    static std::map<std::pair<const Model*, int>, Meshes> cache;
    // Adds an empty entry when the key is new and otherwise leaves the stored one alone; fresh
    // tells the two apart, so the meshes are built only the first time.
    auto [it, fresh] = cache.try_emplace({&m, paint});
    if (fresh) {
        // A copy, because the table is constant. Only the paint is replaced; the trim stays as the
        // row has it, so a lorry's cab changes colour and its cargo box does not.
        Look look = m.look;
        if (paint >= 0) look.paint = kCivilianPaintColors[size_t(paint)];
        const CarHandling& h = m.handling;
        // The tyre's width grows with its radius: 0.26 at a radius of 0.36 and 0.325 at 0.45. The
        // quad keeps 0.26 whatever its radius, and gets chunky tyres without needing the bit.
        it->second = {bodyMesh(look, h), lampMesh(look),
                      wheelMesh(h.wheelRadius, look.build == Build::Quad ? 0.26f : 0.26f * h.wheelRadius / 0.36f,
                                (look.extras & kChunkyTyres) || look.build == Build::Quad),
                      lightBarLens(look)};
    }
    return it->second;
}

// A glowing material gives off its own colour as well as having it.
MaterialPtr material(Color c, Shading s, bool glows) {
    auto m = std::make_shared<Material>("Vehicle", c, s);
    if (glows) m->emission = c;
    return m;
}

// One material for the bodies and wheels of all vehicles. It is plain white because the colours
// are in the meshes; changing it at run time would change every vehicle at once.
const MaterialPtr& paintMaterial() {
    static MaterialPtr m = material(Color(1, 1, 1), Shading::Lit, false);
    return m;
}
const MaterialPtr& lampMaterial() {
    static MaterialPtr m = material(Color(1, 1, 1), Shading::Unlit, false);
    return m;
}
// One red and one blue material serve all light bars. To blink the lights of a single vehicle,
// switch its RedLight and BlueLight objects rather than editing these.
const MaterialPtr& glow(bool red) {
    static MaterialPtr r = material(kRedGlow, Shading::Unlit, true), b = material(kBlueGlow, Shading::Unlit, true);
    return red ? r : b;
}

// Makes a named child with a mesh, placed relative to its parent, and returns it so that the
// caller can go on to adjust the renderer.
Object& part(World& w, Object& parent, std::string_view name, Vec3 at, MeshPtr mesh, const MaterialPtr& mat) {
    Object& o = w.create(std::string(name), &parent);
    o.transform().setLocalPosition(at);
    o.add<MeshRenderer>(std::move(mesh), mat);
    return o;
}

// The model alone: body, lamps, wheels at rest, light bar and the head-lamp light.
Object& model(World& w, const Model& m, int paint, std::string_view name, Vec3 at, float yaw, Object* parent) {
    World::BuildScope scope(w);
    const Meshes& mesh = meshesFor(m, paint);
    // This is the table's look, without the chosen paint. That is enough here, since only sizes
    // and extras are read from it; the paint is already in the meshes.
    const Look& k = m.look;
    const CarHandling& h = m.handling;
    Object& root = w.create(std::string(name), parent);
    root.transform().setPositionAndRotation(at, fromEuler({0, yaw, 0}));
    part(w, root, "Body", Vec3(0), mesh.body, paintMaterial());
    part(w, root, "Lamps", Vec3(0), mesh.lamps, lampMaterial()).get<MeshRenderer>()->castShadows = false;
    for (size_t i = 0; i < 4; ++i) {
        // Even indices go to -x and odd ones to +x, half the track from the middle: a track of 1.7
        // gives -0.85 and 0.85. Setting the centre at the wheel's radius rests the tyre on the
        // ground.
        const float x = (i % 2 ? 1.0f : -1.0f) * h.track / 2;
        // The body's shadow covers the wheels' own.
        part(w, root, kWheelNames[i], {x, h.wheelRadius, i < 2 ? h.frontAxle : h.rearAxle}, mesh.wheel, paintMaterial())
            .get<MeshRenderer>()
            ->castShadows = false;
    }
    if (k.extras & kLightBar) {
        Object& bar = w.create("LightBar", &root);
        const Vec3 seat = lightBarSeat(k);
        bar.transform().setLocalPosition(seat);
        // Matches the offset of the unlit halves that extras() builds into the body, as does the
        // height of 0.13 below. A cabin width of 1.71 puts the lenses about 0.31 to each side.
        const float half = (k.build == Build::Quad ? 0.6f : k.width * k.cabinWidth) * 0.18f;
        part(w, bar, "RedLight", {-half, 0.13f, 0}, mesh.lens, glow(true)).get<MeshRenderer>()->castShadows = false;
        part(w, bar, "BlueLight", {half, 0.13f, 0}, mesh.lens, glow(false)).get<MeshRenderer>()->castShadows = false;
    }
    Object& beam = w.create("HeadLight", &root);
    // The light hangs 3.5 in front of the nose, not in the lamps themselves, so it lights the road
    // ahead: at length 4.6 it is at z = 5.8.
    beam.transform().setLocalPosition({0, 0.9f, k.length / 2 + 3.5f});
    auto& light = beam.add<Light>();
    light.kind = LightKind::Point;
    light.color = Color::hex(0xFFE8B0);
    light.intensity = 1.6f;
    light.range = 14;
    light.shadows = false;
    // Starts off; setHeadLights() turns it on.
    beam.setActive(false);
    return root;
}

// Gives a model its body, colliders, car physics and engine sound.
CarPhysics& makeDrivable(World& w, Object& root, const Model& m) {
    World::BuildScope scope(w);
    const Look& k = m.look;
    root.setLayer("RCC");
    // The colliders begin 6 cm above the underside of the body.
    const float bottom = k.sill + 0.06f;
    if (k.build == Build::Quad) {
        // These sizes are fixed apart from the length, because the quad's row gives a width of
        // only 0.6. The box covers y from 0.505 to 0.955, and the rider's box above it 1.0 to 1.9.
        root.add<BoxCollider>(Vec3(1.1f, 0.45f, k.length), Vec3(0, 0.73f, 0));
        Object& rider = w.create("RiderCollider", &root);
        rider.setLayer("RCC");
        rider.add<BoxCollider>(Vec3(0.5f, 0.9f, 0.6f), Vec3(0, 1.45f, -0.15f));
    } else if (k.build == Build::Lorry) {
        // A single box takes in cab and cargo, up to the cargo box's top at roof + 0.55 as lorry()
        // draws it. With sill 0.45 and roof 2.8 it runs from 0.51 to 3.35.
        root.add<BoxCollider>(Vec3(k.width, k.roof + 0.55f - bottom, k.length),
                              Vec3(0, (k.roof + 0.55f + bottom) / 2, 0));
    } else {
        // Two boxes follow the outline: this one up to the belt over the full length, and a
        // narrower one from belt to roof. With sill 0.32 and belt 1.0 the lower box is 0.62 high
        // around y = 0.69.
        root.add<BoxCollider>(Vec3(k.width, k.belt - bottom, k.length), Vec3(0, (k.belt + bottom) / 2, 0));
        Object& top = w.create("CabinCollider", &root);
        // The layer is set on the child as well as on the root, so both colliders are on it.
        top.setLayer("RCC");
        // An upright box can't follow sloping glass, so each end is put halfway along the slope.
        // With the roof from -1.0 to 0.5 and the glass from -1.55 to 1.2, the box runs from -1.275
        // to 0.85.
        const float front = (k.roofFront + k.glassFront) / 2, back = (k.roofBack + k.glassBack) / 2;
        top.add<BoxCollider>(Vec3(k.width * k.cabinWidth, k.roof - k.belt, front - back),
                             Vec3(0, (k.roof + k.belt) / 2, (front + back) / 2));
    }
    root.add<Rigidbody>();
    auto& car = root.add<CarPhysics>();
    car.handling = m.handling;
    // Needs the wheels that model() made, so this function must run after it and on the same root.
    for (size_t i = 0; i < 4; ++i) car.wheelModels[i] = root.find(kWheelNames[i]);
    auto& sound = root.add<AudioSource>();
    // Without an audio system, or without an "engine" clip in its library, no clip is set here,
    // but the source is still added and handed to the car below.
    if (auto* audio = w.findSystem<AudioSystem>(); audio && audio->library.has("engine"))
        sound.clip = audio->library.get("engine");
    sound.volume = 0.45f;
    sound.spatialBlend = 0.8f;
    sound.minDistance = 4;
    sound.maxDistance = 60;
    car.engineSound = &sound;
    return car;
}

// Numbers start at 1 and rows at 0, so 1 gives the first row and 9 the last; 0, negative numbers
// and 10 or more give null. The callers rely on this check before they index kPolice with number -
// 1.
const Model* policeModelOf(int number) {
    return number >= 1 && number <= 9 ? &kPoliceModels[size_t(number - 1)] : nullptr;
}

}  // namespace

// The reference points into the constant table, so it stays valid for as long as the program runs.
const CarHandling& policeHandling(int number) {
    const Model* m = policeModelOf(number);
    return m ? m->handling : kPoliceModels[0].handling;
}

Object* police(World& w, int number, Vec3 at, float yaw, Object* parent) {
    const Model* m = policeModelOf(number);
    if (!m) return nullptr;
    // Held around both steps, each of which opens a scope of its own inside this one.
    World::BuildScope scope(w);
    // The model comes from kPoliceModels and the name from kPolice by the same index, so both
    // arrays must keep the same order. The -1 keeps the row's own paint.
    Object& root = model(w, *m, -1, kPolice[size_t(number - 1)].name, at, yaw, parent);
    makeDrivable(w, root, *m);
    return &root;
}

Object* policeModel(World& w, int number, Vec3 at, float yaw, Object* parent) {
    const Model* m = policeModelOf(number);
    if (!m) return nullptr;
    Object& root = model(w, *m, -1, kPolice[size_t(number - 1)].name, at, yaw, parent);
    // The tag is the one listed for this number's parking place; police() leaves the tag of a
    // drivable vehicle alone.
    root.tag = std::string(kPolice[size_t(number - 1)].tag);
    return &root;
}

Object& civilianModel(World& w, Civilian kind, int paint, Vec3 at, float yaw, Object* parent) {
    // The kind is the index with no check, so the rows must stay in the order of Civilian, and a
    // new kind needs a row and a higher kCivilianKinds.
    const Model& m = kCivilianModels[size_t(kind)];
    const bool ownColours = kind == Civilian::Taxi || kind == Civilian::Bus;
    // The remainder of a negative number is zero or negative in C++, so the count is added and the
    // remainder taken again. With six paints, 13 gives 1 and -1 gives 5. Without this, a paint of
    // -1 would reach meshesFor() as the sign for the row's own colour.
    const int p = ownColours ? -1 : ((paint % kCivilianPaints) + kCivilianPaints) % kCivilianPaints;
    Object& root = model(w, m, p, "Traffic", at, yaw, parent);
    root.tag = "Car";
    return root;
}

const CarHandling& civilianHandling(Civilian kind) { return kCivilianModels[size_t(kind)].handling; }

// Only the light is switched; the lamp mesh looks the same either way. An object without a
// HeadLight is left as it is.
void setHeadLights(Object& vehicle, bool on) {
    if (Object* beam = vehicle.find("HeadLight")) beam->setActive(on);
}

}  // namespace game::vehicles
