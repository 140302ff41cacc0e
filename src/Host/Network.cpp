/*
 * Copies the flags of each entry in the system's interface list, frees the list, and leaves the
 * verdict to classifyNetwork, which makes no system call and so can be given made-up interfaces.
 */
#include "Host/Network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <vector>

#include "Engine/core/Log.h"

namespace eng {

Reachability classifyNetwork(std::span<const NetworkInterface> interfaces) {
    for (const NetworkInterface& i : interfaces)
        if (i.up && !i.loopback && i.hasAddress) return Reachability::LocalNetwork;
    // An empty list ends here too.
    return Reachability::NotReachable;
}

Reachability probeNetwork() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) {
        log::warn("cannot list the network interfaces; taking the device as offline");
        return Reachability::NotReachable;
    }
    // getifaddrs gives one entry per address, and one with no IP address per link; each is judged alone.
    std::vector<NetworkInterface> found;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        // ifa_addr may be null, so it is tested before the family is read; such an entry counts as
        // having no address.
        int family = a->ifa_addr ? a->ifa_addr->sa_family : AF_UNSPEC;
        found.push_back({.up = (a->ifa_flags & IFF_UP) != 0,
                         .loopback = (a->ifa_flags & IFF_LOOPBACK) != 0,
                         .hasAddress = family == AF_INET || family == AF_INET6});
    }
    ::freeifaddrs(list);
    return classifyNetwork(found);
}

}  // namespace eng
