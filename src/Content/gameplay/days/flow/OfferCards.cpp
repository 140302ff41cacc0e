// The cards the offers are shown on: the offer itself, the notices beside it and the job panel before a day.
#include <algorithm>

#include "Ads/triggers/JobOpenIntersititial.h"
#include "Content/gameplay/days/flow/Flow.h"
#include "Content/gameplay/days/flow/Missions.h"
#include "Content/screens/Helpers.h"
#include "Engine/core/Settings.h"
#include "Engine/ui/Label.h"
#include "Settings/Keys.h"

namespace game::gameplay::flow {

using namespace eng;
namespace pal = screens::palette;

namespace {

// The texts in DeclineNote::onEnable spell out 20 by hand, so change them along with this. Here
// the fee is only compared with the balance, not charged.
constexpr int kDeclineFee = 20;
constexpr float kButtonWidth = 440;

}  // namespace

// Returns the card's root switched off, for the caller to show. The note pointer is written only
// when it is not null.
Object& offerCard(Object& parent, std::string name, std::string title, std::string body,
                  std::vector<screens::ButtonSpec> buttons, Label** note) {
    Object& root = screens::area(parent, std::move(name));
    screens::backdrop(root, "Backdrop", 0.5f);
    // Each button takes 480 and the edges 60, with a floor of 1000: one button gives 1000, two
    // give 1020, three give 1500.
    const float width = std::max(1000.0f, (kButtonWidth + 40) * float(buttons.size()) + 60);
    Object& box = screens::panel(root, "Panel");
    box.get<Widget>()->place({0.5f, 0.5f}, {0, 0}, {width, 620});
    screens::icon(box, "Radio", "local_police", pal::gold).object().get<Widget>()->place({0.5f, 0}, {0, 28}, {80, 80});
    Label& heading = screens::text(box, "Title", std::move(title), screens::kTitle * 0.85f);
    heading.bold = true;
    heading.object().get<Widget>()->band(0, 110, 80);
    Label& words = screens::text(box, "Message", std::move(body), screens::kBody, pal::mist);
    // Ends 290 above the bottom edge, which keeps it clear of the note, whose band starts at 270.
    words.object().get<Widget>()->stretch(50, 200, 50, 290);
    if (note) {
        Label& small = screens::text(box, "Note", "", screens::kSmall, pal::gold);
        small.object().get<Widget>()->band(1, -270, 60);
        *note = &small;
    }
    // Equal columns with a button centred in each: three buttons make columns of 500 and left
    // edges at 30, 530 and 1030.
    const float step = width / float(buttons.size());
    for (size_t i = 0; i < buttons.size(); ++i) {
        // The caption doubles as the object's name, so a button can be found by it, and two equal
        // captions would share a name.
        Button& b = screens::button(box, buttons[i].caption, buttons[i]);
        b.object().get<Widget>()->place({0, 1}, {step * float(i) + (step - kButtonWidth) / 2, 44},
                                        {kButtonWidth, screens::kButtonHeight});
    }
    root.setActive(false);
    return root;
}

// The day must be 1 to 5, as it indexes kDayWords unchecked.
Object& jobPanel(Object& parent, std::string name, int day) {
    Object& root = screens::panel(parent, std::move(name), pal::night, 0);
    Object& box = screens::panel(root, "Panel", pal::ink);
    box.get<Widget>()->place({0.5f, 0.5f}, {0, 0}, {1100, 420});
    screens::icon(box, "Badge", "local_police", pal::gold).object().get<Widget>()->place({0.5f, 0}, {0, 30}, {90, 90});
    Label& heading = screens::text(box, "Title", "Job accepted", screens::kTitle);
    heading.bold = true;
    heading.object().get<Widget>()->band(0, 130, 80);
    screens::text(box, "Day", std::string(kDayWords[size_t(day - 1)].title), screens::kBody, pal::mist)
        .object()
        .get<Widget>()
        ->band(0, 220, 60);
    Image& wait = screens::bar(box, "Progress", pal::blue);
    // The image returned is the part that fills; its parent carries the layout, so the parent is
    // placed.
    wait.object().parent()->get<Widget>()->place({0.5f, 1}, {0, 50}, {800, 40});
    auto& fill = root.add<screens::FillOverTime>();
    fill.bar = &wait;
    // A fixed time in seconds: nothing here ties the bar to real loading.
    fill.seconds = 4;
    // While it shows, the interstitial of a job's start has its turn.
    root.add<JobOpenIntersititial>();
    root.setActive(false);
    return root;
}

// The fee is announced from exactly 20 coins, while 19 reads as free. With no label set, showing
// the card changes nothing.
void DeclineNote::onEnable() {
    if (!label) return;
    label->text = settings().get(keys::Coins) >= kDeclineFee ? "Declining costs 20 coins."
                                                             : "You have fewer than 20 coins: declining is free.";
}

}  // namespace game::gameplay::flow
