#pragma once

#include "engine/core/Component.h"
#include "game/startup/HttpHelperSO.h"

class AdminSO;
class ApiConfigSO;

struct FeaturedResult {
    std::string res, featured, mapname, mapid;

    constexpr void Fields(auto& field) {
        field("res", res);
        field("featured", featured);
        field("mapname", mapname);
        field("mapid", mapid);
    }
};

struct SeasonResult {
    std::string res, seasonname, seasonidx, mapname, mapid, seasonmaps;

    constexpr void Fields(auto& field) {
        field("res", res);
        field("seasonname", seasonname);
        field("seasonidx", seasonidx);
        field("mapname", mapname);
        field("mapid", mapid);
        field("seasonmaps", seasonmaps);
    }
};

/// Moderates the catalogue. Every request carries the token, and the service decides.
/// A request that gets no reply fails without calling back.
class AdminApi : public Component {
public:
    using OnReply = std::function<void(const std::string& text)>;
    template <class Record>
    using OnRecord = std::function<void(const Record&, const std::string& text)>;

    Asset<ApiConfigSO> apiConfigSO;
    Asset<AdminSO> adminSo;
    Asset<HttpHelperSO> http;

    Routine UpdateFeaturedAsync(std::string mapname, std::string featured, OnRecord<FeaturedResult> cb);
    Routine DeleteMapAsync(std::string mapname, OnReply cb);
    Routine UpdateSeasonAsync(std::string mapname, std::string seasonname, std::string seasonidx,
                              OnRecord<SeasonResult> cb);
    Routine DeleteMapSeasonAsync(std::string mapname, OnReply cb);
    Routine ValidateAsync(std::string authToken, OnReply cb);

    /// Whether a reply to ValidateAsync says yes: any reply does, unless it is refused as the services refuse, by a
    /// "res" other than "success" or by an "error". A wrong token usually gets no reply at all, but a 403.
    static bool Accepts(const std::string& reply);

private:
    Routine Post(const char* operation, HttpHelperSO::Params fields, OnReply cb);
};
