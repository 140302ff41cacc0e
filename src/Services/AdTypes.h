// Words shared by the two ad networks: formats, places on the screen, sizes, errors and the app's state.
// Called by: the ad units and the ad manager, through the two network interfaces.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace services {

enum class AdFormat { Banner, MRec, Interstitial, Rewarded, AppOpen };

// Where a banner or medium-rectangle view sits.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// Network A's view sizes: the fixed 320x50 banner, the full-width adaptive banner and the 300x250 medium rectangle.
enum class AdSize { Banner, AdaptiveBanner, MediumRectangle };

// The app on screen or behind something else (a full-screen ad, another app).
enum class AppState { Foreground, Background };

inline constexpr std::array<std::string_view, 5> kAdFormatNames{"Banner", "MRec", "Interstitial", "Rewarded",
                                                                "AppOpen"};
inline constexpr std::array<std::string_view, 2> kAppStateNames{"Foreground", "Background"};

constexpr std::string_view name(AdFormat f) { return kAdFormatNames[size_t(f)]; }
constexpr std::string_view name(AppState s) { return kAppStateNames[size_t(s)]; }

}  // namespace services
