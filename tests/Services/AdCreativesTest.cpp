#include <gtest/gtest.h>

#include <cmath>

#include "Engine/ui/Image.h"
#include "Engine/ui/Label.h"
#include "ServiceFixture.h"
#include "Services/local/Creatives.h"

using namespace services;

namespace {

// The contrast of two colours as the web's accessibility rules measure it: 1 (none) to 21 (black on white).
double contrast(eng::Color a, eng::Color b) {
    auto channel = [](float c) { return c <= 0.03928f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    auto luminance = [&](eng::Color c) {
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
    };
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

// Every ad's button reads on its own colour, in a banner, a medium rectangle and a full-screen ad: large bold text
// needs a contrast of at least 3.
TEST(AdCreatives, EveryActionReadsOnItsButton) {
    for (int i = 0; i < int(kCreatives.size()); ++i) {
        SCOPED_TRACE(std::string(kCreatives[size_t(i)].product));
        ServiceFixture f;
        AdScreen& screen = f.screen();
        screen.fillView(screen.addView(AdSize::Banner, AdPosition::Bottom, {}), i);
        screen.fillView(screen.addView(AdSize::MediumRectangle, AdPosition::TopLeft, {}), i);
        ASSERT_TRUE(screen.showFullScreen({.creative = i}));
        f.frames(1);
        int buttons = 0;
        for (eng::Label* label : f.overlay().findAll<eng::Label>()) {
            if (label->object().name != "AdAction") continue;
            auto* back = label->object().get<eng::Image>();
            ASSERT_TRUE(back);
            EXPECT_GE(contrast(label->color, back->color), 3.0) << "\"" << label->text << "\"";
            ++buttons;
        }
        EXPECT_EQ(buttons, 3);
    }
}
