#include "engine/render/Camera.h"
#include "game/catalogue/RotateMenuCamera.h"
#include "scenes/catalogue/MenuParts.h"

void BuildMenuWorld() {
    Object& pivot = Object::Create("MenuCameraPivot");
    pivot.Add<RotateMenuCamera>();
    pivot.AddChild("MenuCamera").Add<Camera>();
}
