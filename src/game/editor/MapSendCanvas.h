#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/catalogue/AdminSO.h"
#include "game/editor/MapUpload.h"
#include "game/maps/ActiveMapSO.h"
#include "game/player/InputManager.h"
#include "game/startup/PrefsSO.h"

/// The upload form, shown over the map in the editor's scene. Every way out of it leads to the menu.
class MapSendCanvas : public Component {
public:
    Asset<Kestro::SO::ActiveMapSO> activeMap;
    Asset<AdminSO> adminSo;
    Asset<PrefsSO> Prefs;
    Ref<Kestro::Common::InputSystem::InputManager> inputManager;
    Ref<InputField> inputNickName, inputMapName;
    Ref<Text> txtResult;
    Ref<Image> mapImage;
    Ref<Button> btnSend;        ///< Usable once there is a thumbnail, and while nothing is being sent.
    Ref<Object> canvasLoading;  ///< Optional.
    Size thumbnailSize{480, 320};

    using ResultMapUpload = Kestro::Mainmenu::ResultMapUpload;

    void On_Send();
    void On_Close();
    /// Calls back once, with a record of its own making when the service gave none.
    Routine SaveMapSendRoutine(Kestro::Mainmenu::MapUpload upload, std::function<void(const ResultMapUpload&)> cb);

    void Start() override { StartRoutine(Prepare()); }

private:
    Routine Prepare();
    void Prefill();
    Routine Send();
    void ShowResult(const ResultMapUpload& result);
    void SetBusy(bool busy);
    void LoadMenu();

    std::string imgData;
    int propCount = 0;
    bool published = false;
};
