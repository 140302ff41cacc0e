// The police quad bike: a low frame on four fat wheels, fenders in the livery, a rack with the light bar on a mast,
// and the officer riding it, hands on the bars.
#include "Content/models/VehicleParts.h"

namespace game::vehicles {

using namespace eng;

namespace {

constexpr Color kUniform = Color::hex(0x1F2F5C);
constexpr Color kVest = Color::hex(0xC9F03C);
constexpr Color kSkin = Color::hex(0xE0A77C);
constexpr Color kHelmet = Color::hex(0xF4F6FA);

// A box of `thickness` from a to b, as an arm or a leg.
void limb(MeshBuilder& b, Vec3 a, Vec3 c, float thickness, Color color) {
    const Vec3 d = c - a;
    const float len = glm::length(d);
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    const float pitch = glm::degrees(std::asin(std::clamp(-d.y / len, -1.0f, 1.0f)));
    b.box({thickness, thickness, len + thickness * 0.5f}, color, place((a + c) * 0.5f, {pitch, yaw, 0}), 0.02f);
}

void rider(MeshBuilder& b) {
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 hip{side * 0.14f, 1.02f, -0.28f}, knee{side * 0.24f, 1.08f, 0.18f}, ankle{side * 0.3f, 0.62f, 0.2f};
        limb(b, hip, knee, 0.17f, kUniform);
        limb(b, knee, ankle, 0.15f, kUniform);
        b.box({0.15f, 0.12f, 0.3f}, kBlack, place(ankle + Vec3(0, -0.05f, 0.06f)), 0.03f);
        const Vec3 shoulder{side * 0.24f, 1.56f, -0.12f}, elbow{side * 0.34f, 1.3f, 0.06f};
        const Vec3 grip{side * 0.36f, 1.12f, 0.34f};
        limb(b, shoulder, elbow, 0.12f, kUniform);
        limb(b, elbow, grip, 0.11f, kUniform);
        b.box({0.1f, 0.1f, 0.12f}, kBlack, place(grip), 0.03f);
    }
    b.box({0.38f, 0.2f, 0.32f}, kUniform, place({0, 1.04f, -0.3f}), 0.05f);
    b.box({0.44f, 0.56f, 0.28f}, kVest, place({0, 1.34f, -0.22f}, {14, 0, 0}), 0.07f);
    b.box({0.46f, 0.06f, 0.3f}, Color::hex(0xD9DDE3), place({0, 1.3f, -0.22f}, {14, 0, 0}));  // the reflective band
    b.box({0.14f, 0.1f, 0.14f}, kSkin, place({0, 1.66f, -0.14f}));
    b.sphere(0.16f, 10, 6, kHelmet, place({0, 1.82f, -0.1f}));
    b.box({0.24f, 0.09f, 0.06f}, kGlass, place({0, 1.8f, 0.05f}), 0.02f);
    b.box({0.26f, 0.04f, 0.2f}, kUniform, place({0, 1.93f, -0.08f}));
}

}  // namespace

void quadBody(MeshBuilder& b, const Look& k, const CarHandling& h) {
    const float front = h.frontAxle, rear = h.rearAxle;
    // Frame and engine, low between the wheels.
    b.box({0.62f, 0.26f, 1.5f}, kDark, place({0, 0.48f, 0}), 0.06f);
    b.box({0.5f, 0.3f, 0.5f}, kBlack, place({0, 0.6f, 0.05f}), 0.05f);
    // Fenders over both axles, in the livery, with the band along their sides.
    for (float z : {front, rear}) {
        b.box({1.14f, 0.12f, 0.72f}, k.paint, place({0, 0.76f, z}), 0.05f);
        b.box({1.16f, 0.06f, 0.74f}, k.trim, place({0, 0.7f, z}));
    }
    b.box({0.5f, 0.22f, 0.6f}, k.paint, place({0, 0.82f, 0.28f}), 0.08f);   // tank
    b.box({0.42f, 0.12f, 0.76f}, kBlack, place({0, 0.9f, -0.22f}), 0.05f);  // seat
    // Bars on a column.
    b.cylinder(0.035f, 0.035f, 0.42f, 6, kDark, place({0, 0.98f, 0.47f}, {-20, 0, 0}));
    b.box({0.78f, 0.05f, 0.05f}, kDark, place({0, 1.14f, 0.38f}));
    // Front guard and lamp pod.
    b.box({0.6f, 0.26f, 0.08f}, kDark, place({0, 0.66f, front + 0.38f}), 0.03f);
    b.box({0.44f, 0.16f, 0.14f}, k.paint, place({0, 0.8f, front + 0.3f}), 0.04f);
    // Rear rack and the mast of the light bar.
    b.box({0.9f, 0.04f, 0.5f}, kDark, place({0, 0.86f, rear - 0.06f}));
    b.cylinder(0.03f, 0.03f, 0.5f, 6, kDark, place({0, 1.08f, -0.82f}));
    b.box({0.3f, 0.2f, 0.04f}, kPlate, place({0, 0.58f, rear - 0.36f}));
    rider(b);
}

}  // namespace game::vehicles
