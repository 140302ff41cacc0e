// The reachability test that the manager and every ad unit make before they load.
#pragma once

#include <string_view>

#include "Ads/Managers/Singelton.h"

class InternetChecker : public Singelton<InternetChecker> {
public:
    // Switches the reachability log lines.
    bool debug = false;

    // True over Wi-Fi or mobile data, false when the device reaches no network.
    bool IsInternetAvailable() const;
    void Log(std::string_view log) const;
};
