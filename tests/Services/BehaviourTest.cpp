/*
 * Runs a start, a load and a show on both local ad networks under four behaviours and compares
 * what they reported with a table. Each run builds its own ServiceFixture, sets the behaviour
 * before the first request, and folds the callbacks into an Outcome whose flags are compared as
 * one value. A second test pins the spellings that map to the behaviours.
 */
#include <gtest/gtest.h>

#include "ServiceFixture.h"

using namespace services;

namespace {

// What one network reported for a start, a load and a show, under one behaviour.
struct Outcome {
    // A flag stays false when its callback never came, so a step that was refused is told from a
    // step never reached by the two failure flags.
    bool started = false;
    bool loaded = false;
    bool loadFailed = false;
    bool shown = false;
    bool showFailed = false;
    bool operator==(const Outcome&) const = default;
};

Outcome runA(Behaviour behaviour) {
    ServiceFixture f;
    f.hub.localNetworkA()->setBehaviour(behaviour);
    AdNetworkA& a = f.hub.networkA();
    Outcome o;
    // The start and the load are both requested before the single frame below, so the load does
    // not wait for the answer to the start.
    a.initialize([&](const std::optional<InitializationStatus>& s) { o.started = s.has_value(); });
    std::shared_ptr<InterstitialAd> ad;
    a.loadInterstitial("a.inter.main-1", [&](std::shared_ptr<InterstitialAd> got, std::optional<AdError> e) {
        ad = got;
        o.loaded = bool(got);
        o.loadFailed = e.has_value();
    });
    f.frames(1);
    // A failed load leaves no ad, so the show is skipped and both show flags stay false, as the
    // NoFill row expects.
    if (ad) {
        ad->opened.add([&] { o.shown = true; });
        ad->failedToShow.add([&](const AdError&) { o.showFailed = true; });
        ad->show();
        // Waits past the countdown of a full-screen ad, so that the close tap can count. The
        // result of the tap is not checked, because ShowFail passes through here too.
        f.seconds(AdScreen::kFullScreenSeconds + 0.2);
        f.tapClose();
        f.frames(1);
    }
    return o;
}

Outcome runB(Behaviour behaviour) {
    ServiceFixture f;
    f.hub.localNetworkB()->setBehaviour(behaviour);
    AdNetworkB& b = f.hub.networkB();
    Outcome o;
    // This network reports through events, not through a callback for each call, so the handlers
    // are in place before the first request.
    b.initialized.add([&](bool ok) { o.started = ok; });
    b.interstitial.loaded.add([&](const std::string&, const AdInfo&) { o.loaded = true; });
    b.interstitial.loadFailed.add([&](const std::string&, const ErrorInfo&) { o.loadFailed = true; });
    b.interstitial.displayed.add([&](const std::string&, const AdInfo&) { o.shown = true; });
    b.interstitial.displayFailed.add([&](const std::string&, const ErrorInfo&, const AdInfo&) { o.showFailed = true; });
    b.initialize();
    // The start has to be answered before the load is requested; an earlier load would fail even
    // under Fill.
    f.frames(1);
    b.load(AdFormat::Interstitial, "b.inter.high-1");
    f.frames(1);
    if (b.isReady(AdFormat::Interstitial, "b.inter.high-1")) {
        b.show(AdFormat::Interstitial, "b.inter.high-1");
        f.seconds(AdScreen::kFullScreenSeconds + 0.2);
        f.tapClose();
        f.frames(1);
    }
    return o;
}

}  // namespace

TEST(Behaviour, EachSwitchFailsItsOwnStepOnBothNetworks) {
    struct Case {
        Behaviour behaviour;
        // Rows list the flags in the order Outcome declares them: NoFill's {true, false, true,
        // false, false} reads as started, not loaded, load failed, not shown, no failed show.
        Outcome a, b;
    };
    const Case cases[] = {
        {Behaviour::Fill, {true, true, false, true, false}, {true, true, false, true, false}},
        {Behaviour::NoFill, {true, false, true, false, false}, {true, false, true, false, false}},
        {Behaviour::ShowFail, {true, true, false, false, true}, {true, true, false, false, true}},
        // Network A loads without a start; network B refuses everything until it has one.
        {Behaviour::FailStart, {false, false, true, false, false}, {false, false, true, false, false}},
    };
    for (const Case& c : cases) {
        // The enum value is the index into the name table, so the two must keep the same order.
        SCOPED_TRACE(std::string(kBehaviourNames[size_t(c.behaviour)]));
        EXPECT_EQ(runA(c.behaviour), c.a);
        EXPECT_EQ(runB(c.behaviour), c.b);
    }
}

TEST(Behaviour, NamesAreThoseOfThePlaytestCommand) {
    EXPECT_EQ(behaviourNamed("fill"), Behaviour::Fill);
    EXPECT_EQ(behaviourNamed("nofill"), Behaviour::NoFill);
    EXPECT_EQ(behaviourNamed("showfail"), Behaviour::ShowFail);
    EXPECT_EQ(behaviourNamed("failstart"), Behaviour::FailStart);
    // The lookup is case-sensitive.
    EXPECT_FALSE(behaviourNamed("Fill"));
}
