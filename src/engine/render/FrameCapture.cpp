/*
 * Lists the main camera's view, if there is a main camera, and the canvases' overlay at the
 * screen's pixel size, for the graphics device to capture.
 */
#include "engine/render/FrameCapture.h"

#include "engine/platform/Graphics.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

DrawList ListFrame() {
    DrawList list{.size = Screen::PixelSize()};
    if (const Ref<Camera> camera = Camera::Main()) list.scene = camera->View(list.size);
    Canvas::DrawAll(list.overlay);
    return list;
}

Picture CaptureScreen() { return Platform::Get().graphics->Capture(ListFrame()); }
