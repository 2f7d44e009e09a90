#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "game/startup/PrefsSO.h"

/// The flag picker. It goes on the object that is shown and hidden, and makes its buttons when first shown.
class FlagsSelectCanvas : public Component {
public:
    Asset<PrefsSO> Prefs;
    std::vector<Sprite> flagSprites;  ///< Each named by its code.
    Sprite emptyFlag;
    Ref<Object> flagsContent;
    Ref<Object> goFlag;                      ///< The template of a button, with the children "imgFlag" and "FlagCode".
    std::vector<Ref<Image>> selectionShown;  ///< Wherever the player's own flag is on show.

    /// `emptyFlag` for a name that has no picture.
    Sprite getFlagSpriteFromName(std::string_view name) const;

    void On_FlagClicked(const Object& sender);

    void Start() override;
};
