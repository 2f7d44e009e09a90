#pragma once

#include "engine/core/StateAsset.h"
#include "engine/ui/InputField.h"

class AdminApi;
class LastMapSO;

/// The administrator's panel for one catalogue map.
class AdminUI : public Component {
public:
    // The preferences that remember the last cloned map, for sending it again.
    static constexpr const char* cloneNameKey = "CloneMapName";
    static constexpr const char* cloneNickKey = "CloneMapNick";

    struct Clone {
        std::string mapName, nick;
    };
    /// What the last clone left in the preferences, which the upload forms offer an administrator. Logs both.
    static Clone LastClone();

    Asset<LastMapSO> lastMapSo;
    Ref<AdminApi> adminApi;
    Ref<Object> canvasAdmin;
    Ref<Text> txtMapname, txtMapID, txtNick;
    Ref<Text> txtRes;      ///< Rich.
    Ref<Object> goFailed;  ///< Says that the last request got no usable reply.
    Ref<InputField> inpFeatured, inpSeasonName, inpSeasonMapIdx;
    Ref<Object> btnDeleteConfirm, btnCancel, btnSeasonDelete;
    Ref<Text> txtSeasonDelete;

    void SetInfo(const std::string& mapname, const std::string& mapid, const std::string& nick,
                 const std::string& featured, const std::string& seasonName, const std::string& seasonIdx);
    void Show() { canvasAdmin->SetActive(true); }

    /// Opens the panel for the map in play.
    void On_AdminBtnClicked();
    void On_Featured();
    void On_DeleteConfirm();
    void On_Season();
    void On_SeasonDelete();
    /// Copies the map from the file cache into the player's own maps.
    void On_Clone();

private:
    Routine Send(Routine request);
    void ShowReply(const char* logPrefix, const std::string& logged, const std::string& reply);
    void CopyIntoLocalMaps(const std::string& id);
};
