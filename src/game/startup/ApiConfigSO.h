#pragma once

#include <string>

#include "engine/core/StateAsset.h"

/// Where the web services are. At login the remote configuration replaces every address but `urlOnlineCheck`.
/// "{0}", "{1}" and "{2}" are for Strings::Fill.
class ApiConfigSO : public StateAsset {
public:
    static constexpr Asset<ApiConfigSO> i{};

    /// The newest map format that this build opens.
    std::string MapFormatVersion = "1.5.0";
    /// Whether this build opens a map of format `version`. False, with an error line, when it cannot be read.
    bool OpensMapFormat(const std::string& version) const;

    std::string urlOnlineCheck = "https://api.stridefall.example/check";
    std::string urlUser_GetKey = "https://api.stridefall.example/new_ukey";
    std::string urlUser_DeleteAcc = "https://api.stridefall.example/delete_acc";
    std::string urlMapListApi = "https://api.stridefall.example/maps/{0}/{1}?limit={2}";  ///< List type, start, limit.
    std::string urlMapListRecentsApi = "https://api.stridefall.example/maps/recents";
    std::string urlMapMatchApi = "https://api.stridefall.example/match/";
    std::string urlMapUploadApi = "https://upload.stridefall.example/map/";
    std::string urlGetSeasons = "https://api.stridefall.example/seasons";
    std::string inviteUrl = "https://invite.stridefall.example/";
    std::string inviteCheckUrl = "https://invite.stridefall.example/check";
    std::string authApiUrl = "https://auth.stridefall.example/auth";
    std::string getInviteCodeUrl = "https://codes.stridefall.example/code/{0}/{1}";  ///< Server, room.
    std::string getInviteRoomUrl = "https://codes.stridefall.example/room/{0}";      ///< Code.
    std::string urlGhostUpload = "https://ghost-upload.stridefall.example/ghosts/";
    std::string urlGhostApi = "https://ghost-list.stridefall.example/ghosts/";
    std::string urlMapsBase = "https://maps.stridefall.example/";
    std::string urlImagesBase = "https://images.stridefall.example/";
    std::string urlGhostsBase = "https://ghosts.stridefall.example/";
    std::string urlStatsApi = "https://stats.stridefall.example/newstat";
    std::string urlAdminApi = "https://admin.stridefall.example/";
};
