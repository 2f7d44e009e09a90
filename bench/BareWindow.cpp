// The least a game can show: an SDL window with an OpenGL ES 3.0 context, set up as the game sets up its own, that
// clears itself to one colour every frame. The start-up bench measures the game against it.
//
// usage: stridefall-bare-window [WIDTHxHEIGHT]

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>

#include "BareWindow.h"

int main(int argc, char** argv) {
    int width = 1280, height = 720;
    if (argc == 2 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) return 2;

    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::fprintf(stderr, "No display: %s\n", SDL_GetError()), 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) return std::fprintf(stderr, "No OpenGL ES 3.0: %s\n", SDL_GetError()), 1;
    SDL_GL_SetSwapInterval(1);

    for (bool open = true; open;) {
        for (SDL_Event event; SDL_PollEvent(&event);) open = open && event.type != SDL_QUIT;
        glClearColor(BareWindow::red / 255.f, BareWindow::green / 255.f, BareWindow::blue / 255.f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
}
