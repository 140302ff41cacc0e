// The ad overlay: a small world of its own, drawn over the game, where the local networks put their banners,
// medium rectangles and full-screen ads. It steps every frame, also while the game stands still in the background.
// A full-screen ad sends the game to the background while it shows; on its close the game returns to the foreground
// first, and only then is the close reported.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/core/App.h"
#include "Engine/core/Settings.h"
#include "Engine/scene/Ref.h"
#include "Engine/scene/World.h"
#include "Services/AdTypes.h"

namespace services {

// The overlay's device: the game's, except that it is never in the background.
class OverlayApp : public eng::App {
public:
    explicit OverlayApp(eng::App& game) : game_(game) {}
    bool openUrl(std::string_view url) override { return game_.openUrl(url); }
    int64_t now() const override { return game_.now(); }
    eng::Reachability reachability() const override { return game_.reachability(); }

private:
    eng::App& game_;
};

class AdScreen {
public:
    static constexpr double kFullScreenSeconds = 3;
    static constexpr double kRewardedSeconds = 5;

    explicit AdScreen(eng::App& gameApp);
    ~AdScreen();

    eng::World& world() { return *world_; }
    // One frame: follows the game's screen, notices background changes made by others, then steps.
    void step(float realDelta, eng::World* game);

    // Banner and medium-rectangle places. A view is drawn once filled and while visible.
    int addView(AdSize size, AdPosition position, std::function<void()> onClick);
    void fillView(int view, int creative);
    void setViewVisible(int view, bool visible);
    void removeView(int view);
    bool viewDrawn(int view) const;

    struct FullScreen {
        AdFormat format = AdFormat::Interstitial;
        int creative = 0;
        std::function<void()> onClick;
        // Rewarded only: the countdown ran to its end.
        std::function<void()> onWatched;
        // After the game is back in the foreground.
        std::function<void(bool watched)> onClosed;
    };
    // False when a full-screen ad is already up.
    bool showFullScreen(FullScreen ad);
    bool fullScreenUp() const { return bool(fullScreen_); }
    // Closes the full-screen ad as its close button does, if it may close now.
    bool closeFullScreen();

    // Told at once of every change between foreground and background, whoever made it.
    void onAppState(std::function<void(AppState)> f) { appState_.push_back(std::move(f)); }

    // A plain full-screen page of text lines with a close button (a network's test screen).
    void showPage(std::string title, std::vector<std::string> lines);
    bool pageUp() const;

private:
    struct View {
        eng::Ref<eng::Object> object;
        bool filled = false;
        bool visible = true;
    };
    friend class FullScreenAdView;
    void markWatched();
    void finishFullScreen();
    void setBackground(bool on);

    eng::App& gameApp_;
    OverlayApp app_;
    eng::Settings settings_;
    std::unique_ptr<eng::World> world_;
    eng::Ref<eng::Object> canvas_;
    eng::Ref<eng::Object> fullScreen_;
    eng::Ref<eng::Object> page_;
    std::map<int, View> views_;
    int nextView_ = 1;
    FullScreen current_;
    bool watched_ = false;
    bool lastBackground_ = false;
    std::vector<std::function<void(AppState)>> appState_;
};

}  // namespace services
