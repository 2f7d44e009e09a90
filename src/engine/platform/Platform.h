#pragma once

#include <memory>

#include "engine/platform/Device.h"
#include "engine/platform/Window.h"

class AdMediation;
class AdPackage;
class Credentials;
class GameServices;
class Graphics;
class ShareSheet;
class UrlOpener;
class Speaker;
class VideoStream;

/// Everything that differs between devices. It outlives the engine that runs on it.
struct Platform {
    DeviceFacts device;
    Folders folders;
    std::shared_ptr<Window> window;
    std::shared_ptr<Graphics> graphics;
    std::shared_ptr<Credentials> credentials;
    std::shared_ptr<UrlOpener> urlOpener;
    std::shared_ptr<ShareSheet> shareSheet;
    std::shared_ptr<GameServices> gameServices;
    std::shared_ptr<Speaker> speaker;
    std::shared_ptr<AdPackage> adPackage;
    std::shared_ptr<AdMediation> adMediation;
    /// Opens a local MP4, on any thread. Throws when it cannot.
    std::shared_ptr<VideoStream> (*openVideo)(const Path& file) = nullptr;

    /// That of the running engine.
    static Platform& Get();

    /// The engine's own.
    void MakeCurrent();
};

namespace Screen {
inline Size PixelSize() { return Platform::Get().window->PixelSize(); }
inline float Dpi() { return Platform::Get().window->Dpi(); }
}  // namespace Screen

/// The full path of a shipped file.
inline Path AssetPath(const Path& relative) { return Platform::Get().folders.assets / relative; }
