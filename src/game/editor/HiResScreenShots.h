#pragma once

#include "engine/data/Files.h"
#include "engine/render/Camera.h"

namespace Kestro::Common {

/// Takes a map's thumbnail when asked, and a picture named after the time on K.
class HiResScreenShots : public Component {
public:
    static constexpr int jpegQuality = 90;

    int resWidth = 300, resHeight = 200;
    Ref<Object> leftOut;  ///< An aid for the builder that does not belong in a picture.

    /// The picture is taken after this frame's updates.
    void TakeHiResShot(std::string filename);

    void Start() override;
    void LateUpdate() override;

private:
    static Path ScreenShotName(int width, int height);
    static Path ScreenShotName(const std::string& name);

    Ref<Camera> cam;  ///< The one that the scene started with, also while it is off.
    std::string fname;
    bool takeHiResShot = false;
};

}  // namespace Kestro::Common
