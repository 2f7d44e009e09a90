#pragma once

#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"

struct GraphicsFacts {
    std::string api, name, vendor, version;
    bool instancing = true;
    bool software = false;  ///< The processor does the drawing.
};

/// Turns draw lists into pixels.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// Onto the window.
    virtual void Draw(const DrawList& list) = 0;

    /// Into a picture of the list's size.
    virtual Picture Capture(const DrawList& list) = 0;

    virtual GraphicsFacts Facts() = 0;

    /// The textures that the device keeps copies of, as of the last drawing. Level over time, or something leaks.
    virtual std::size_t TextureCount() const { return 0; }
};
