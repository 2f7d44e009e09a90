/*
 * Counts the places held by each client address and in total, under one mutex; Admit takes a
 * place, and the ticket it returns gives it back through Release.
 */
#include "services/http/Admission.h"

#include <sys/resource.h>

#include <algorithm>

namespace Services {

Admission::Limits Admission::ForThisProcess() {
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    const std::size_t all = std::min<rlim_t>(descriptors.rlim_cur, 1 << 20);
    // The rest is for the store, the logs and, when the game hosts the services, the game.
    const std::size_t total = all - std::min(all / 2, std::max<std::size_t>(all / 8, 64));
    // With 1024 descriptors, 128 are set aside, 896 are shared out and one address may hold 224.
    return {total, total / 4};
}

Admission::Ticket Admission::Admit(const boost::asio::ip::address& from) {
    // An IPv4 address and its IPv6-mapped form get the same key.
    Key key = from.is_v4() ? boost::asio::ip::make_address_v6(boost::asio::ip::v4_mapped, from.to_v4()).to_bytes()
                           : from.to_v6().to_bytes();
    if (from.is_v6() && !from.to_v6().is_v4_mapped()) std::fill(key.begin() + 8, key.end(), 0);  // Its /64.

    const std::scoped_lock lock(mutex);
    std::size_t& fromThere = byAddress[key];
    if (total >= limits.total || fromThere >= limits.perAddress) {
        // The lookup above made an entry, which goes again so that refused addresses do not pile
        // up in the map.
        if (fromThere == 0) byAddress.erase(key);
        return nullptr;
    }
    ++total;
    ++fromThere;
    return Ticket(this, [key](Admission* self) { self->Release(key); });
}

void Admission::Release(const Key& key) {
    const std::scoped_lock lock(mutex);
    --total;
    if (const auto found = byAddress.find(key); --found->second == 0) byAddress.erase(found);
}

}  // namespace Services
