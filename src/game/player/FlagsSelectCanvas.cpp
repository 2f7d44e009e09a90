/*
 * Builds one button per sprite by copying a template. The sprite's name serves as label, object
 * name and stored preference alike, so a click is resolved from the sender's name alone.
 */
#include "game/player/FlagsSelectCanvas.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"

void FlagsSelectCanvas::Start() {
    for (const Sprite& flag : flagSprites) {
        Object& button = goFlag->Copy(flagsContent.Get());
        button.name = flag->name;
        button.Child("imgFlag").Require<Image>().sprite = flag;
        button.Child("FlagCode").Require<Text>().text = flag->name;
        button.SetActive(true);
    }
}

Sprite FlagsSelectCanvas::getFlagSpriteFromName(std::string_view name) const {
    // Of two sprites with the same name, the first in the list wins.
    const auto found = std::ranges::find(flagSprites, name, &Texture::name);
    return found != flagSprites.end() ? *found : emptyFlag;
}

void FlagsSelectCanvas::On_FlagClicked(const Object& sender) {
    Log::Info("FlagsSelectCanvas click {}", sender.name);
    Prefs->SetSelectedFlag(sender.name);
    Log::Info("Pref_SelectedFlag {}", Prefs->SelectedFlag());
    for (const Ref<Image>& image : selectionShown) image->sprite = getFlagSpriteFromName(sender.name);
    SetActive(false);
}
