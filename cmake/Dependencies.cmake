find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
    bullet
    libcurl
    libjpeg
    libpng
    librsvg-2.0
    pangocairo)

pkg_check_modules(DesktopLibraries REQUIRED IMPORTED_TARGET
    egl
    glesv2
    libsecret-1
    openal
    sdl2)

pkg_check_modules(VideoLibraries REQUIRED IMPORTED_TARGET
    libavcodec
    libavformat
    libavutil
    libswscale)
