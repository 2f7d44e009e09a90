#pragma once

#include <boost/asio/ip/address.hpp>
#include <map>
#include <memory>
#include <mutex>

namespace Services {

/// Shares places out among clients, so that a flood of them, from one address above all, never keeps the others out:
/// the descriptors of the process among the connections of its servers, or a server's sessions. For any thread.
class Admission {
public:
    struct Limits {
        std::size_t total;       ///< For connections, kept below the descriptors so that files can still be opened.
        std::size_t perAddress;  ///< A network of IPv6 addresses counts as one.
    };

    /// From the descriptors this process may open now.
    static Limits ForThisProcess();

    explicit Admission(Limits limits = ForThisProcess()) : limits(limits) {}

    /// Holds a place for as long as it lives.
    using Ticket = std::shared_ptr<void>;
    /// Empty when there is no place for another client from there.
    Ticket Admit(const boost::asio::ip::address& from);

private:
    using Key = boost::asio::ip::address_v6::bytes_type;

    void Release(const Key& key);

    const Limits limits;
    std::mutex mutex;
    std::size_t total = 0;
    std::map<Key, std::size_t> byAddress;
};

}  // namespace Services
