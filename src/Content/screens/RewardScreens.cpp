/*
 * Builds two modal screens whose stages are made up front and share one place, so a caller moves
 * on by switching one stage off and the next on. The daily reward starts with its days showing,
 * and its offer and waiting panel hidden; the onboarding starts with both steps hidden. Days and
 * choices keep the order of the input, so one index serves the data, the button and its mark.
 * Nothing here claims, saves or advances; that is left to the handlers bound later.
 */
#include "Content/screens/RewardScreens.h"

#include "Content/screens/MenuScreens.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Widget.h"

namespace screens {

namespace pal = palette;
using eng::Button;
using eng::Object;
using eng::Widget;

namespace {

// One day's card: its number, the coins, and the tick that shows once it is claimed.
void dayCard(DailyScreen& s, Object& parent, int day, int coins, eng::Vec2 at) {
    // Days count from 0, so index 6 is the seventh card and the label adds one. The index is used
    // on the arrays without a check and must stay within 0 to 6. The last card is gold, so its
    // text and coin switch to dark ink to stay readable.
    const bool last = day == 6;
    Object& card = panel(parent, "DayButton[" + std::to_string(day) + "]", last ? pal::gold : pal::slate, 22);
    widget(card).place({0, 0}, at, {170, 180});
    // The whole card is the button, not just a part of it.
    s.dayButton[size_t(day)] = &card.add<Button>();
    const Color ink = last ? pal::ink : pal::white;
    auto& name = text(card, "Day", "Day " + std::to_string(day + 1), kSmall, ink);
    name.bold = true;
    widget(name.object()).band(0, 10, 44);
    icon(card, "Coin", last ? "savings" : "monetization_on", last ? pal::ink : pal::gold)
        .object()
        .get<Widget>()
        ->place({0.5f, 0}, {0, 54}, {66, 66});
    auto& amount = text(card, "Amount", std::to_string(coins), 36, ink);
    amount.bold = true;
    widget(amount.object()).band(1, -54, 44);
    Object& tick = panel(card, "DayCheck[" + std::to_string(day) + "]", pal::night.withAlpha(0.7f), 22);
    // The tick covers the card, so its image must let touches through or a claimed day could no
    // longer be tapped.
    tick.get<eng::Image>()->raycastTarget = false;
    icon(tick, "Tick", "check_circle", pal::green).object().get<Widget>()->place({0.5f, 0.5f}, {0, 0}, {110, 110});
    tick.setActive(false);
    s.dayCheck[size_t(day)] = &tick;
}

// A grid of choices, `perRow` to a row, centred in `parent` from `top` down.
std::vector<Choice> choices(Object& parent, const std::string& field, const std::vector<Option>& options, int perRow,
                            float top) {
    std::vector<Choice> out;
    const eng::Vec2 size{230, 190};
    const float gap = 24;
    for (size_t i = 0; i < options.size(); ++i) {
        const int col = int(i) % perRow, line = int(i) / perRow;
        // The last row may be short, and counting its own cells keeps it centred: six options at
        // four a row leave 6 - 4 = 2 for the second. `perRow` must be at least 1, since it is a
        // divisor above.
        const int inRow = std::min(perRow, int(options.size()) - line * perRow);
        const float rowWidth = float(inRow) * size.x + float(inRow - 1) * gap;
        Object& cell = panel(parent, field + "[" + std::to_string(i) + "]", pal::slate, 24);
        // The offset is that of the cell's centre from the middle of the parent. A full row of
        // four is 4 * 230 + 3 * 24 = 992 wide, which gives -381, -127, 127 and 381; a row of two
        // gives -127 and 127.
        widget(cell).place(
            {0.5f, 0}, {-rowWidth / 2 + size.x / 2 + float(col) * (size.x + gap), top + float(line) * (size.y + gap)},
            size);
        Button& b = cell.add<Button>();
        Object& glow = panel(cell, "highlightImage", pal::gold, 24);
        glow.get<eng::Image>()->outline = 8;
        glow.get<eng::Image>()->raycastTarget = false;
        // The frame starts hidden, so no choice looks picked. The caller shows one and must hide
        // the one before it.
        glow.setActive(false);
        icon(cell, "Icon", options[i].icon, options[i].color)
            .object()
            .get<Widget>()
            ->place({0.5f, 0}, {0, 20}, {96, 96});
        auto& label = text(cell, "Name", options[i].name, kSmall, pal::white);
        label.bold = true;
        widget(label.object()).band(1, -62, 46);
        // The name travels with its button and frame, so a caller can store the pick without going
        // back to the options.
        out.push_back({options[i].name, &b, &glow});
    }
    return out;
}

}  // namespace

DailyScreen dailyReward(Object& parent, std::string name, const std::array<int, 7>& coins) {
    DailyScreen s;
    Object& root = area(parent, std::move(name));
    s.root = &root;
    backdrop(root, "Backdrop", 0.55f);
    Object& box = panel(root, "Panel");
    widget(box).place({1, 0.5f}, {40, 0}, {820, 800});
    auto& title = text(box, "Title", "Daily reward", kTitle, pal::gold);
    title.bold = true;
    widget(title.object()).band(0, 30, 90);
    s.close = &closeButton(box, "Close_DailyReward");

    Object& days = area(box, "Reward_Panel");
    widget(days).stretch(40, 130, 40, 30);
    s.rewardPanel = &days;
    for (int d = 0; d < 7; ++d) {
        const bool top = d < 4;
        // Four cards go on top and three below. The lower row starts at 94, half of the 188 step,
        // so its cards sit under the gaps of the upper one: day index 4 is at 94 and index 5 at
        // 282.
        const float x = top ? float(d) * 188 : 94 + float(d - 4) * 188;
        dayCard(s, days, d, coins[size_t(d)], {x - 2, top ? 0.0f : 196.0f});
    }
    // This text and the remaining time stay empty until the caller fills them in.
    s.description = &text(days, "rewardDescriptionText", "", kBody, pal::white);
    s.description->bold = true;
    widget(s.description->object()).band(0, 390, 54);
    s.timeRemaining = &text(days, "timeRemainingText", "", kSmall, pal::mist);
    widget(s.timeRemaining->object()).band(0, 446, 48);
    s.claim = &plainButton(days, "claimButton", "Claim", Tone::Gold, "redeem");
    widget(s.claim->object()).place({0.5f, 1}, {0, 10}, {460, kButtonHeight});

    Object& offer = area(box, "DoubleReward_Panel");
    // The same margins as the days panel, as the offer takes its place; the two are not meant to
    // show together.
    widget(offer).stretch(40, 130, 40, 30);
    s.doublePanel = &offer;
    icon(offer, "Coins", "savings", pal::gold).object().get<Widget>()->place({0.5f, 0}, {0, 10}, {180, 180});
    auto& head = text(offer, "Title", "Double it!", kTitle, pal::white);
    head.bold = true;
    widget(head.object()).band(0, 210, 86);
    auto& line = text(offer, "Message", "Watch a short video and get twice today's reward on top.", kBody, pal::mist);
    widget(line.object()).band(0, 300, 130);
    s.noThanks = &plainButton(offer, "NoThanksButton", "No thanks", Tone::Secondary);
    widget(s.noThanks->object()).place({0, 1}, {0, 10}, {340, kButtonHeight});
    s.watch = &plainButton(offer, "WatchButton", "Watch video", Tone::Good, "ondemand_video");
    widget(s.watch->object()).place({1, 1}, {0, 10}, {380, kButtonHeight});
    offer.setActive(false);

    // The wait hangs on the root and not on the box, so it can show over either of the box's two
    // panels.
    Object& wait = area(root, "AD_Panel");
    backdrop(wait, "Backdrop", 0.75f);
    Object& note = panel(wait, "Panel");
    widget(note).place({0.5f, 0.5f}, {0, 0}, {760, 300});
    icon(note, "Icon", "smart_display", pal::gold).object().get<Widget>()->place({0, 0.5f}, {60, 0}, {120, 120});
    auto& waitTitle = text(note, "Title", "Loading video…", kTitle, pal::white, eng::TextAlign::Left);
    waitTitle.bold = true;
    widget(waitTitle.object()).stretch(220, 60, 50, 150);
    auto& waitLine = text(note, "Message", "Your reward comes when it ends.", kBody, pal::mist, eng::TextAlign::Left);
    widget(waitLine.object()).stretch(220, 160, 50, 60);
    wait.setActive(false);
    s.adPanel = &wait;
    return s;
}

OnboardingScreen onboarding(Object& parent, std::string name, const std::vector<Option>& countries,
                            const std::vector<Option>& avatars) {
    OnboardingScreen s;
    Object& root = area(parent, std::move(name));
    s.root = &root;
    backdrop(root, "Backdrop", 0.65f);
    // Builds one step and returns its box; the choices and the confirm button go back through the
    // last two references. Both steps share one size and position, so only one should be on at a
    // time.
    auto step = [&](const char* objName, const char* heading, const char* line, const std::string& field,
                    const std::vector<Option>& options, const char* confirmName, std::vector<Choice>& out,
                    Button*& confirm) -> Object& {
        Object& box = panel(root, objName);
        widget(box).place({0.5f, 0.5f}, {0, -20}, {1160, 820});
        auto& t = text(box, "Title", heading, kTitle);
        t.bold = true;
        widget(t.object()).band(0, 30, 86);
        auto& l = text(box, "Message", line, kBody, pal::mist);
        widget(l.object()).band(0, 116, 60);
        // Two rows end at 200 + 190 + 24 + 190 = 604. A third would reach 818 of the box's 820 and
        // cover the confirm button, so a step has room for eight options.
        out = choices(box, field, options, 4, 200);
        confirm = &plainButton(box, confirmName, "Confirm", Tone::Good, "check_circle");
        widget(confirm->object()).place({0.5f, 1}, {0, 40}, {460, kButtonHeight});
        // Nothing here turns the button on again; the caller has to do that once a choice is
        // picked.
        confirm->interactable = false;
        box.setActive(false);
        return box;
    };
    s.country = &step("Country", "Where do you patrol?", "Pick your country, then confirm.", "countryPanels", countries,
                      "CountrySelect", s.countries, s.countrySelect);
    s.avatar = &step("Avatar", "Choose your officer", "Pick the face of your officer, then confirm.", "avatarPanel",
                     avatars, "AvatarSelect", s.avatars, s.avatarSelect);
    return s;
}

}  // namespace screens
