/*
 * Drives a country and avatar picker through its enable and start hooks, its button clicks and its
 * confirm calls, then checks the stored keys, the log lines and which objects are active. Each
 * test works on a fresh Panel, whose store is filled before the components exist, since the step
 * to open is chosen from it. Tests that click run one frame first, because the buttons are not
 * bound until then. A pick stores the name, and a confirmation stores the flag that marks the step
 * as done.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Ads/Managers/ShowAdsController.h"
#include "Engine/ui/Button.h"
#include "Settings/Keys.h"
#include "Shell/UI/CountryHandler.h"
#include "UIFixture.h"

namespace {

// The country and avatar panel with three countries and two avatars, and the placement helper's overlay, which shows
// whenever an interstitial place asks for an ad. `before` sets the store up before any hook runs.
struct Panel {
    UIWorld w;
    UILog log;
    CountryHandler* handler = nullptr;
    // Built inactive, so finding it active later means that a place asked for an ad.
    eng::Object* overlay = nullptr;

    template <class F>
    explicit Panel(F&& before) {
        before(w.settings);
        // The scope lasts to the end of the constructor, which lets every reference below be
        // assigned before the enable hook reads it. The first test relies on this: it checks the
        // result of that hook without running a frame.
        eng::World::BuildScope scope(w.world);
        eng::Object& ads = w.object("ShowAdsController");
        ads.add<ShowAdsController>().LoadingAdvertisment = overlay = &w.object("LoadingAdvertisment", &ads, false);

        eng::Object& panel = w.object("ACPanel");
        handler = &panel.add<CountryHandler>();
        handler->Country = w.object("Country", &panel, false);
        handler->Avatar = w.object("Avatar", &panel, false);
        handler->CountrySelect = w.object("CountrySelect", &panel).add<eng::Button>();
        handler->AvatarSelect = w.object("AvatarSelect", &panel).add<eng::Button>();
        // Both confirm buttons start locked, so a test that finds one interactable knows that a
        // pick unlocked it.
        handler->CountrySelect->interactable = handler->AvatarSelect->interactable = false;
        for (const char* name : {"Pakistan", "Brazil", "Japan"}) {
            eng::Object& b = w.object(name, &panel);
            // The order of the names gives the indices used by the tests: 0 is Pakistan, 1 Brazil,
            // 2 Japan. Each highlight starts inactive.
            handler->countryPanels.push_back(
                {name, b.add<eng::Button>(), w.object(std::string(name) + " highlight", &b, false)});
        }
        for (const char* name : {"Officer", "Sergeant"}) {
            eng::Object& b = w.object(name, &panel);
            handler->avatarPanel.push_back(
                {name, b.add<eng::Button>(), w.object(std::string(name) + " highlight", &b, false)});
        }
    }
    // Leaves the store untouched, so neither step is marked done and no name is stored.
    Panel() : Panel([](eng::Settings&) {}) {}

    // The index is not checked, and the click has an effect only once a frame has run the start
    // hook.
    void clickCountry(size_t i) { handler->countryPanels[i].panelButton->click(); }
    void clickAvatar(size_t i) { handler->avatarPanel[i].panelButton->click(); }
    bool highlighted(size_t i) const { return handler->countryPanels[i].highlightImage->activeSelf(); }
};

}  // namespace

TEST(Onboarding, TheEnableHookOpensTheStepThatIsDue) {
    struct Case {
        int country, avatar;
        bool countryOn, avatarOn;
    };
    // The avatar step opens only after the country step: flags 1 and 0 show it, while 0 and 1 show
    // neither panel, even though the country step is not done.
    for (Case c :
         {Case{0, 0, true, false}, Case{1, 0, false, true}, Case{1, 1, false, false}, Case{0, 1, false, false}}) {
        Panel p([&](eng::Settings& s) {
            s.set(keys::CountryPanel, c.country);
            s.set(keys::AvatarPanel, c.avatar);
        });
        // On failure the two flags are printed side by side, so 10 means country 1 and avatar 0.
        EXPECT_EQ(p.handler->Country->activeSelf(), c.countryOn) << c.country << c.avatar;
        EXPECT_EQ(p.handler->Avatar->activeSelf(), c.avatarOn) << c.country << c.avatar;
    }
}

TEST(Onboarding, APickHighlightsOnlyTheLastEntryAndSavesItsNameAtOnce) {
    Panel p;
    p.w.frames(1);  // the start hook binds the buttons
    p.clickCountry(0);
    EXPECT_TRUE(p.highlighted(0));
    EXPECT_TRUE(p.handler->CountrySelect->interactable);
    EXPECT_TRUE(p.log.has(eng::LogLevel::Info, "Selected Country: Pakistan"));

    p.clickCountry(1);
    EXPECT_FALSE(p.highlighted(0));
    EXPECT_TRUE(p.highlighted(1));
    EXPECT_FALSE(p.highlighted(2));
    EXPECT_EQ(p.w.settings.get(keys::SelectedCountry), "Brazil");
    EXPECT_FALSE(p.w.settings.dirty());  // saved explicitly, before any confirmation
    // A pick stores the name but not the flag; the step stays due until it is confirmed.
    EXPECT_EQ(p.w.settings.get(keys::CountryPanel), 0);

    // Picking the same entry again must keep its highlight. Clearing the previous entry after
    // lighting the new one would turn it off here, as both are the same entry.
    p.clickCountry(1);
    EXPECT_TRUE(p.highlighted(1));
}

TEST(Onboarding, ConfirmingMarksTheStepDoneAndStoresThePick) {
    Panel p;
    p.w.frames(1);
    p.clickCountry(2);
    // Called directly rather than through the confirm button, so this covers the handler and not
    // the button's binding.
    p.handler->ConfirmSelection();
    EXPECT_EQ(p.w.settings.get(keys::CountryPanel), 1);
    EXPECT_EQ(p.w.settings.get(keys::SelectedCountry), "Japan");
    EXPECT_FALSE(p.w.settings.dirty());
    EXPECT_TRUE(p.log.has(eng::LogLevel::Info, "Country Confirmed: Japan"));

    p.clickAvatar(1);
    EXPECT_TRUE(p.handler->AvatarSelect->interactable);
    EXPECT_EQ(p.w.settings.get(keys::Avatar), "Sergeant");
    EXPECT_TRUE(p.log.has(eng::LogLevel::Info, "Selected Avatar: Sergeant"));
    p.handler->ConfirmSelectionAvatar();
    EXPECT_EQ(p.w.settings.get(keys::AvatarPanel), 1);
    EXPECT_EQ(p.w.settings.get(keys::Avatar), "Sergeant");
    EXPECT_FALSE(p.w.settings.dirty());
}

TEST(Onboarding, ConfirmingWithoutAPickStillMarksTheStepDone) {
    Panel p;
    p.w.frames(1);
    // The direct calls get past the locked confirm buttons, which is how a confirmation without a
    // pick can be reached here.
    p.handler->ConfirmSelection();
    p.handler->ConfirmSelectionAvatar();
    EXPECT_EQ(p.w.settings.get(keys::CountryPanel), 1);
    EXPECT_EQ(p.w.settings.get(keys::AvatarPanel), 1);
    EXPECT_TRUE(p.log.has(eng::LogLevel::Warning, "No country selected!"));
    EXPECT_TRUE(p.log.has(eng::LogLevel::Warning, "No avatar selected!"));
    // Asks whether the key exists, since reading it could not tell a missing name from an empty
    // one that was stored.
    EXPECT_FALSE(p.w.settings.has(keys::SelectedCountry));
    EXPECT_FALSE(p.w.settings.has(keys::Avatar));
}

TEST(Onboarding, TheAvatarConfirmationIsAnInterstitialPlaceOnlyWhileAdsAreAllowed) {
    struct Case {
        int removeAds, placement;
        bool asked;
    };
    // With removeAds at 0, placements 0 and 1 ask for an ad and 2 does not. With removeAds at 1,
    // even placement 0 does not ask.
    for (Case c : {Case{0, 0, true}, Case{0, 1, true}, Case{0, 2, false}, Case{1, 0, false}}) {
        Panel p([&](eng::Settings& s) {
            // Held at the same value in every case, so that the two varied settings alone decide
            // the outcome.
            s.set(keys::AdVanish, "False");
            s.set(keys::removeAds, c.removeAds);
            s.set(keys::interPlacement_AvatarSelection, c.placement);
        });
        p.w.frames(1);
        p.clickAvatar(0);
        p.handler->ConfirmSelectionAvatar();
        EXPECT_EQ(p.overlay->activeSelf(), c.asked) << c.removeAds << c.placement;
        // The line belongs to placement 2. The case refused by removeAds must not log it, which
        // keeps the two reasons for showing no ad apart.
        EXPECT_EQ(p.log.has(eng::LogLevel::Info, "Ads is Not going to Show !"), c.placement == 2);
        // Not waited for: the pick is stored either way.
        EXPECT_EQ(p.w.settings.get(keys::Avatar), "Officer");
        EXPECT_EQ(p.w.settings.get(keys::AvatarPanel), 1);
    }
}
