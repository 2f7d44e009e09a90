#pragma once

#include "engine/ui/InputField.h"

/// The account deletion screen. The player copies a number to show that he means it; then the service deletes the
/// account, the device is wiped and the game quits.
class DeleteAccount : public Component {
public:
    int randomDeleteNums = 0;
    Ref<Text> deleteNumsText;
    Ref<InputField> delNumInput;
    Ref<Object> delNoImg, delOkImg;  ///< The marks for a wrong number and for the right one.
    Ref<Button> yesDelButton, noDelButton;
    Ref<Object> goFailed;  ///< Shown when the account was not deleted, with one of the two reasons below.
    Ref<Object> goUnreachable, goRefused;  ///< The service could not be reached; it answered, but deleted nothing.

    void DeleteMyAccount();
    void DeleteMyAccountConfirm();

    void OnEnable() override;
    void Start() override;

private:
    Routine Delete();

    bool accepted = false;
};
