#include "engine/render/FrameCapture.h"

#include "engine/platform/Graphics.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"

DrawList ListFrame() {
    DrawList list{.size = Screen::PixelSize()};
    Canvas::DrawAll(list.overlay);
    return list;
}

Picture CaptureScreen() { return Platform::Get().graphics->Capture(ListFrame()); }
