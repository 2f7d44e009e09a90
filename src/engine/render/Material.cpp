/*
 * Each ready-made material is built on first use and then handed out as the same pointer, which
 * lets PassBuilder, comparing pointers, batch its users together.
 */
#include "engine/render/Material.h"

SharedMaterial Material::Plain() {
    static const SharedMaterial material = Make({});
    return material;
}

SharedMaterial Material::Unlit() {
    static const SharedMaterial material = Make({.lit = false});
    return material;
}

SharedMaterial Material::SeeThrough() {
    static const SharedMaterial material = Make({.blend = Blend::SeeThrough});
    return material;
}

SharedMaterial Material::Glow() {
    static const SharedMaterial material = Make({.blend = Blend::Glow, .lit = false, .twoSided = true});
    return material;
}
