#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"

/// What the window shows of the scene as it stands now.
DrawList ListFrame();

/// The same as a picture, widgets included.
Picture CaptureScreen();
