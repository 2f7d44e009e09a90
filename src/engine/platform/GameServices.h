#pragma once

#include <cstdint>
#include <functional>
#include <string>

/// The store's own sign-in: Play Games or Game Center. Callbacks come on the main thread, late or never.
class GameServices {
public:
    struct User {
        std::string id, userName;
    };

    /// What a server needs to check who a Game Center player is.
    struct Identity {
        std::string publicKeyUrl;
        std::uint64_t timestamp = 0;
        std::string signature, salt, playerId, alias, bundleId;
    };

    /// That of the running engine.
    static GameServices& Get();

    virtual ~GameServices() = default;

    /// Empty texts while nobody is signed in.
    virtual User LocalUser() const = 0;

    /// Play Games.
    virtual void Authenticate(std::function<void(bool success)> done) = 0;

    /// Game Center.
    virtual void VerifyIdentity(std::function<void(const Identity&)> succeeded,
                                std::function<void(const std::string& reason)> failed) = 0;
};
