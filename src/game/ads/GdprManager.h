#pragma once

#include "engine/core/Object.h"

/// Asks for the ad consent where the device's region requires it, and takes it as granted elsewhere.
class GdprManager : public Component {
public:
    Ref<Object> gdprCanvas;
    Ref<Object> gdprButton;  ///< Optional: opens the dialog again.

    void OpenGdprCanvas() { gdprCanvas->SetActive(true); }
    void GdprConsentTrue() { Answer(true); }
    void GdprConsentFalse() { Answer(false); }

    void Start() override;

private:
    static void Answer(bool granted);
};
