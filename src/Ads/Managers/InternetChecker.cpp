/*
 * Turns the engine's reachability reading into a yes or no, logging the result when debug is on.
 * It sends no request, so true means a network is present, not that a server answers.
 */
#include "Ads/Managers/InternetChecker.h"

#include "Engine/core/App.h"
#include "Engine/core/Log.h"

bool InternetChecker::IsInternetAvailable() const {
    switch (app().reachability()) {
        case eng::Reachability::LocalNetwork:
            Log("Connected via Wi-Fi.");
            return true;
        case eng::Reachability::CarrierData:
            Log("Connected via Mobile Data.");
            return true;
        case eng::Reachability::NotReachable:
            Log("No internet connection.");
            return false;
    }
    // A value outside the three cases counts as online.
    return true;
}

void InternetChecker::Log(std::string_view log) const {
    if (debug) eng::log::info("{}", log);
}
