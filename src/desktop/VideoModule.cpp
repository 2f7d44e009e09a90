/*
 * Opens videos through a function in a shared library beside the program, loaded by the first call
 * and kept for later ones.
 */
#include "desktop/VideoModule.h"

#include <dlfcn.h>

#include "desktop/video/FfmpegStream.h"

std::shared_ptr<VideoStream> OpenVideoThroughModule(const Path& file) {
    // Runs once, even with several threads; if it throws, the next call tries again.
    static const auto open = [] {
        const Path module = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "libstridefall-video.so";
        void* library = dlopen(module.c_str(), RTLD_NOW);
        void* entry = library ? dlsym(library, "OpenFfmpegStream") : nullptr;
        if (!entry) throw std::runtime_error(dlerror());
        return reinterpret_cast<decltype(&OpenFfmpegStream)>(entry);
    }();
    return std::shared_ptr<VideoStream>(open(file.c_str()));
}
