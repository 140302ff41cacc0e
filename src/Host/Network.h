// Whether the device can reach a network, read from its network interfaces. A desktop has no carrier data, so the
// answer is a local network or nothing.
#pragma once

#include <span>

#include "Engine/core/App.h"

namespace eng {

struct NetworkInterface {
    bool up = false;
    bool loopback = false;
    bool hasAddress = false;  // an IPv4 or IPv6 address
};

// A local network when some interface is up, not loopback, and has an address.
Reachability classifyNetwork(std::span<const NetworkInterface> interfaces);

// Asks the system for its interfaces now.
Reachability probeNetwork();

}  // namespace eng
