#pragma once

#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/StateAsset.h"
#include "game/startup/ResultCheckWebApi.h"

class AdManagerSO;
class AnalyticsSO;
class ApiConfigSO;
class GhostRecorderSO;
class InternetCheckSO;
class LoginUISO;
class SeasonsSO;
class SkipLevelAdsSO;
class VoteSystemSO;
namespace Kestro::SO {
class MapLoadSaveSO;
class PlayerRanksSO;
}  // namespace Kestro::SO

/// Fetches the remote configuration and hands its values to the assets that hold them.
class LoginConfigSO : public StateAsset {
public:
    Asset<ApiConfigSO> apiConfigSO;
    Asset<AdManagerSO> adManagerSO;
    Asset<AnalyticsSO> analyticsSo;
    Asset<InternetCheckSO> internetCheckSO;
    Asset<Kestro::SO::PlayerRanksSO> playerRanksSO;
    Asset<VoteSystemSO> voteSystemSo;
    Asset<Kestro::SO::MapLoadSaveSO> mapLoadSaveSO;
    Asset<SkipLevelAdsSO> skipLevelAdsSO;
    Asset<LoginUISO> loginUISO;
    Asset<GhostsSO> ghostsSO;
    Asset<GhostRecorderSO> ghostRecorderSO;
    Asset<SeasonsSO> seasonsSO;

    ResultCheckWebApi resWebApi;  ///< The last document read.

    /// Calls back false, having applied nothing, when no readable document came.
    Routine ApplyConfig(std::function<void(bool ok)> cb);

    /// Calls back with the reply, or with the error's text and true.
    Routine CheckInternetAsync(std::function<void(const std::string& text, bool err)> cb);

private:
    bool Read(const std::string& text);
    void Apply();
    void ApplyAddresses();
};
