// The menu's two modal screens: the daily reward with its seven days, claim and double-by-video, and the two-step
// country and avatar onboarding. Builders lay out and return what the scene wires; buttons come without handlers.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Content/screens/Theme.h"
#include "Engine/scene/Object.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Label.h"

namespace screens {

struct DailyScreen {
    eng::Object* root = nullptr;
    eng::Object* rewardPanel = nullptr;  // the days and the claim
    eng::Object* doublePanel = nullptr;  // the offer to double by video
    eng::Object* adPanel = nullptr;      // the wait for the video or the interstitial
    std::array<eng::Object*, 7> dayCheck{};
    std::array<eng::Button*, 7> dayButton{};
    eng::Button* claim = nullptr;
    eng::Label* timeRemaining = nullptr;
    eng::Label* description = nullptr;
    eng::Button *watch = nullptr, *noThanks = nullptr, *close = nullptr;
};
// A panel on the right; the bottom-left corner is left for the rectangle ad that shows beside it. `coins` are the
// seven days' amounts, as the cards show them.
DailyScreen dailyReward(eng::Object& parent, std::string name, const std::array<int, 7>& coins);

struct Choice {
    std::string name;
    eng::Button* button = nullptr;
    eng::Object* highlight = nullptr;
};
struct OnboardingScreen {
    eng::Object* root = nullptr;
    eng::Object* country = nullptr;
    eng::Object* avatar = nullptr;
    eng::Button *countrySelect = nullptr, *avatarSelect = nullptr;
    std::vector<Choice> countries, avatars;
};
struct Option {
    std::string name;
    std::string icon;
    Color color;
};
// A centred modal with two steps, each a grid of choices and a confirm button that starts dead.
OnboardingScreen onboarding(eng::Object& parent, std::string name, const std::vector<Option>& countries,
                            const std::vector<Option>& avatars);

}  // namespace screens
