/*
 * Renders the camera to a JPEG file in LateUpdate, either because TakeHiResShot left a request or
 * because K was pressed. The request is only a flag and a name, so a second one before the next
 * LateUpdate replaces the first name.
 */
#include "game/editor/HiResScreenShots.h"

#include <fmt/chrono.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/maps/ActiveMapSO.h"

namespace Kestro::Common {

void HiResScreenShots::Start() { cam = Camera::Main(); }

void HiResScreenShots::TakeHiResShot(std::string filename) {
    takeHiResShot = true;
    fname = std::move(filename);
}

void HiResScreenShots::LateUpdate() {
    // The exchange clears the request as it reads it, so one call gives one picture.
    if (!std::exchange(takeHiResShot, false) && !Input::KeyDown(Key::K)) return;

    // Hidden for the render alone, and shown again before any file work.
    if (leftOut) leftOut->SetActive(false);
    const Picture picture = cam->Render({resWidth, resHeight});
    if (leftOut) leftOut->SetActive(true);

    const Path path = fname.empty() ? ScreenShotName(resWidth, resHeight) : ScreenShotName(fname);
    std::filesystem::create_directories(path.parent_path());
    Files::Write(path, picture.ToJpeg(jpegQuality));
    Log::Info("Took screenshot to: {}", path.string());
}

Path HiResScreenShots::ScreenShotName(int width, int height) {
    return SO::ThumbnailPath(
        fmt::format("screen_{}x{}_{:%Y-%m-%d_%H-%M-%S}", width, height, fmt::localtime(std::time(nullptr))));
}

Path HiResScreenShots::ScreenShotName(const std::string& name) {
    Log::Info("ScreenShotName: {}", name);
    return SO::ThumbnailPath(name);
}

}  // namespace Kestro::Common
