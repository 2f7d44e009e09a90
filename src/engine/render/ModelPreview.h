#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Picture.h"

class Object;

/// The meshes on and below `model`, which may be a template, seen from the front and above. They fill the picture,
/// on a transparent background.
Picture RenderPreview(const Object& model, Size size);

/// The same for one mesh.
Picture RenderPreview(const Mesh& mesh, const Material& material, Size size);
