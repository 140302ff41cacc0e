// What the vehicle builders share: the colours every vehicle uses, and the quad bike, which is built apart from
// the cars.
#pragma once

#include "Content/models/VehicleShapes.h"
#include "Engine/graphics/MeshBuilder.h"

namespace game::vehicles {

inline constexpr eng::Color kGlass = eng::Color::hex(0x1C2A44);
inline constexpr eng::Color kBlack = eng::Color::hex(0x1A1D24);
inline constexpr eng::Color kDark = eng::Color::hex(0x2E333D);
inline constexpr eng::Color kWhite = eng::Color::hex(0xF4F6FA);
inline constexpr eng::Color kTyre = eng::Color::hex(0x23252B);
inline constexpr eng::Color kRim = eng::Color::hex(0xB8C2CC);
inline constexpr eng::Color kRimDark = eng::Color::hex(0x6B7480);
inline constexpr eng::Color kPlate = eng::Color::hex(0xF2F2E6);
inline constexpr eng::Color kGold = eng::Color::hex(0xF2C14E);
inline constexpr eng::Color kTaxiYellow = eng::Color::hex(0xF6C945);
inline constexpr eng::Color kRedLensDim = eng::Color::hex(0x7A2228);
inline constexpr eng::Color kBlueLensDim = eng::Color::hex(0x22337A);
inline constexpr eng::Color kHeadLamp = eng::Color::hex(0xFFF4CF);
inline constexpr eng::Color kTailLamp = eng::Color::hex(0xE23B3B);
inline constexpr eng::Color kRedGlow = eng::Color::hex(0xFF3B3B);
inline constexpr eng::Color kBlueGlow = eng::Color::hex(0x3B7BFF);

// The quad's frame, fenders, seat, bars and its rider in uniform.
void quadBody(eng::MeshBuilder& b, const Look& look, const eng::CarHandling& wheels);

}  // namespace game::vehicles
