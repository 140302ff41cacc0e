// A game world with its service hub and ad overlay, stepped by hand, answers coming one frame after they are asked
// for. Log lines are kept so that a test can count warnings and look for secrets.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/core/Log.h"
#include "Engine/scene/WorldFixture.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/UISystem.h"
#include "Services/ServiceHub.h"
#include "Services/local/AdScreen.h"
#include "Services/local/LocalNetworkA.h"
#include "Services/local/LocalNetworkB.h"

struct LogCapture {
    std::vector<std::pair<eng::LogLevel, std::string>> lines;
    int sink = eng::log::addSink([this](eng::LogLevel l, std::string_view s) { lines.emplace_back(l, s); });
    ~LogCapture() { eng::log::removeSink(sink); }
    int warnings() const {
        int n = 0;
        for (auto& [l, s] : lines) n += l == eng::LogLevel::Warning;
        return n;
    }
    bool mentions(std::string_view text) const {
        for (auto& [l, s] : lines)
            if (s.find(text) != std::string::npos) return true;
        return false;
    }
};

struct ServiceFixture : WorldFixture {
    services::ServiceHub& hub = services::hub(world);

    explicit ServiceFixture(services::LocalOptions options = {}) {
        hub.useLocal(std::move(options));
        hub.adScreen();
        hub.localNetworkA()->setLatency(0);
        hub.localNetworkB()->setLatency(0);
    }
    void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) services::stepScreens(world, dt);
    }
    void seconds(double s, float dt = 1.0f / 60) { frames(int(s / dt + 0.5), dt); }

    services::AdScreen& screen() { return hub.adScreen(); }
    eng::World& overlay() { return hub.overlay(); }
    eng::Object* fullScreenAd() { return overlay().findByName("FullScreenAd"); }
    // Taps the close button through the overlay's own hit test, as a player would.
    bool tapClose() {
        auto& ui = overlay().system<eng::UISystem>();
        eng::Button* b = ui.findButton("CloseAd");
        bool sent = b && ui.tap(*b);
        frames(1);
        return sent;
    }
};

// A fresh folder under the system's temporary folder, removed afterwards.
struct TempDir {
    std::filesystem::path path;
    TempDir() {
        static int n = 0;
        path = std::filesystem::temp_directory_path() /
               ("be-services-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};
