// The ads that the local networks show: made-up products of the toy city, bright and friendly, and plainly ads.
// A fixed table, taken in turn so that a run repeats exactly.
#pragma once

#include <array>
#include <string_view>

#include "Engine/core/Math.h"

namespace services {

struct Creative {
    std::string_view product;
    std::string_view line;
    std::string_view action;
    std::string_view icon;
    eng::Color back;
    eng::Color accent;
};

inline constexpr std::array<Creative, 7> kCreatives{{
    {"Donut Patrol",
     "Glazed rings for the night shift.",
     "Grab a dozen",
     "donut_small",
     {1.00f, 0.55f, 0.70f, 1},
     {0.45f, 0.20f, 0.10f, 1}},
    {"Siren Soda",
     "Fizz at full volume. Red, blue, repeat.",
     "Pop one open",
     "local_drink",
     {0.20f, 0.45f, 0.95f, 1},
     {0.95f, 0.20f, 0.25f, 1}},
    {"Cuff & Cup Coffee",
     "The only brew that locks you awake.",
     "Brew a cup",
     "local_cafe",
     {0.55f, 0.36f, 0.22f, 1},
     {1.00f, 0.85f, 0.55f, 1}},
    {"Sniffer Snacks",
     "Crunchy treats for the nose on duty.",
     "Fetch a bag",
     "pets",
     {0.30f, 0.75f, 0.45f, 1},
     {1.00f, 0.95f, 0.40f, 1}},
    {"Sky Scoop",
     "Ice cream as tall as the tower on Fifth.",
     "Get a cone",
     "icecream",
     {0.55f, 0.85f, 0.95f, 1},
     {0.90f, 0.35f, 0.60f, 1}},
    {"Beat Street Pizza",
     "Hot slices, delivered faster than a chase.",
     "Order a slice",
     "local_pizza",
     {1.00f, 0.75f, 0.20f, 1},
     {0.80f, 0.15f, 0.10f, 1}},
    {"Birthday Blitz",
     "Party kits for the whole precinct.",
     "Plan a party",
     "cake",
     {0.70f, 0.45f, 0.95f, 1},
     {1.00f, 0.90f, 0.30f, 1}},
}};

inline const Creative& creative(int n) { return kCreatives[size_t(n < 0 ? -n : n) % kCreatives.size()]; }

}  // namespace services
