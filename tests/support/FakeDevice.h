/*
 * Stands in for the keyring and the browser in tests: both keep what they are given in public
 * fields, which a test may read or preset.
 */
#pragma once

#include <map>
#include <vector>

#include "engine/platform/Credentials.h"
#include "engine/platform/UrlOpener.h"

/// Outlives a restart of the application, as a keyring does.
struct FakeCredentials : Credentials {
    std::string Get(const std::string& name) const override { return entries.contains(name) ? entries.at(name) : ""; }
    void Set(const std::string& name, const std::string& secret) override {
        // Setting an empty secret removes the name altogether.
        entries[name] = secret;
        if (secret.empty()) entries.erase(name);
    }
    bool Idle() override { return idle; }
    bool Lasts() const override { return lasts; }

    std::map<std::string, std::string> entries;
    bool idle = true;
    bool lasts = true;
};

struct FakeBrowser : UrlOpener {
    void Open(const std::string& url) override {
        opened.push_back(url);
        // Such an address stands in both lists: `opened` keeps the history, while TakeUnopened
        // empties the other.
        if (opensNothing) unopened.push_back(url);
    }
    std::vector<std::string> TakeUnopened() override { return std::exchange(unopened, {}); }

    std::vector<std::string> opened, unopened;
    bool opensNothing = false;  ///< As a device with no program for any address.
};
