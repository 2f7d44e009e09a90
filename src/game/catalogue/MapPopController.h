#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/maps/ActiveMapSO.h"
#include "game/startup/SceneLoader.h"

class AdminSO;
class CanvasMapList;

/// The pop-up of one of the player's own maps: play it, edit it, send it or delete it.
class MapPopController : public Component {
public:
    Asset<Kestro::SO::ActiveMapSO> activeMap;
    Asset<AdminSO> adminSo;
    Ref<Text> txtMapName;
    Ref<Image> preview;
    Sprite noThumbnail;
    Ref<Object> pnlDelete, pnlSend;
    Ref<CanvasMapList> mlcc;

    std::string fileName;  ///< Set it before showing the pop-up.

    /// Makes a local file the active map. One that cannot be read, or is larger than any download may be, changes
    /// nothing, so that no save can replace it, and the player is told why.
    bool LoadMapData(const std::string& name);

    void On_Play();
    void On_Edit() { OpenEditor(false); }
    void On_SendEditor() { OpenEditor(true); }
    void On_DeleteConfirm();
    void On_Delete();
    void On_SendConfirm();
    void showNewMaps();
    void On_Close();

    void OnEnable() override;

private:
    void OpenEditor(bool toSend);
    /// Behind the loading screen, which is drawn before the file is read. `toSend` opens the editor on the upload form.
    Routine OpenRoutine(std::string name, SceneName scene, bool toSend);

    Sprite imgTex;
};
