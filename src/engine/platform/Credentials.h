#pragma once

#include <string>

/// The device's protected storage for secrets. No call blocks: the store works in the background, so a routine that
/// must know the truth first waits until it is idle.
class Credentials {
public:
    /// That of the running engine.
    static Credentials& Store();

    virtual ~Credentials() = default;

    /// Empty when there is no such entry, or the store has not been read yet.
    virtual std::string Get(const std::string& name) const = 0;
    /// An empty secret removes the entry.
    virtual void Set(const std::string& name, const std::string& secret) = 0;

    /// Whether the stored entries have been read and every change has been dealt with.
    virtual bool Idle() = 0;
    /// When idle: whether the entries will be there at the next start. If not, they last for this run.
    virtual bool Lasts() const = 0;
};
