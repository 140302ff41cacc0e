// The device services of a desktop: the browser, the network state, memory, frame rate, screen sleep, the clock, and
// going to and from the background.
#pragma once

#include <cstdint>

#include "Engine/core/App.h"

namespace eng {

class DesktopApp : public App {
public:
    // With `checkNetwork` off the device is always on a local network, since the game's default services are local.
    explicit DesktopApp(bool checkNetwork = false);

    // Hands a web address to the desktop's opener, never through a shell.
    bool openUrl(std::string_view url) override;
    Reachability reachability() const override;
    void setSleepTimeout(int seconds) override;
    int64_t now() const override;

private:
    bool checkNetwork_;
    // The interfaces are asked at most once a second; the game may ask every frame.
    mutable double checkedAt_ = -1e9;
    mutable Reachability checked_ = Reachability::NotReachable;
};

// Installed memory in MB, or 0 when the system does not say.
int installedMemoryMB();

}  // namespace eng
