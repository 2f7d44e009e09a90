#pragma once

#include <boost/asio/ip/address.hpp>
#include <map>
#include <memory>
#include <mutex>

namespace Services {

/// Shares the descriptors of the process out among the connections of its servers, so that a flood of them, from one
/// address above all, never keeps the others out. For any thread.
class Admission {
public:
    struct Limits {
        std::size_t total;       ///< Connections, kept below the descriptors so that files can still be opened.
        std::size_t perAddress;  ///< A network of IPv6 addresses counts as one.
    };

    /// From the descriptors this process may open now.
    static Limits ForThisProcess();

    explicit Admission(Limits limits = ForThisProcess()) : limits(limits) {}

    /// Holds a place for as long as it lives.
    using Ticket = std::shared_ptr<void>;
    /// Empty when there is no place for another connection from there.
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
