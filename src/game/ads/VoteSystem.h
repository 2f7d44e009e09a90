#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "game/ads/VoteSystemSO.h"
#include "game/analytics/AnalyticsManagerSO.h"

/// Asks for a star rating each time the games won pass a threshold, until the player has given one.
class VoteSystem : public Component {
public:
    Asset<VoteSystemSO> so;
    Asset<AnalyticsSO> analyticsSo;
    Asset<AnalyticsManagerSO> analyticsManager;

    Ref<Object> goCanvasVote, btnCancel, btnClose, btnVote, txtThanks;
    std::vector<Ref<Image>> StarImages;
    Sprite starActive, starPassive;
    std::string googlePlayStoreId, huaweiStoreId;

    // Developers' switches, acted on and cleared in the next frame.
    bool dbg_wonGame = false;
    bool dbg_reset = false;

    void On_StarClicked(int idx);
    void On_VoteClicked();
    void On_CloseClicked();
    void On_CancelClicked();
    void On_StoreReview_Click();

    void Start() override;
    void Update() override;

private:
    void CheckVote();
    void Report(const char* button);

    std::string storeUrl;
    std::string star_idx = "--";
};
