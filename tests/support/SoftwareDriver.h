#pragma once

#include <dlfcn.h>

/// Mesa's software driver, which draws for the tests.
inline constexpr const char* softwareDriver = "/usr/$LIB/dri/swrast_dri.so";

/// Under the leak checker the driver has to stay loaded to the end. Unloaded at exit, it strands what its own statics
/// point to, and the checker's thread can crash on what it left behind.
inline void KeepTheSoftwareDriverLoaded() {
#ifdef __SANITIZE_ADDRESS__
    [[maybe_unused]] static void* const driver = dlopen(softwareDriver, RTLD_NOW | RTLD_NODELETE);
#endif
}
