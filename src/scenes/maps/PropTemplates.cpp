/*
 * Turns each `PropModel` into an object template that the map can place, and lists the templates
 * by category for the palette. `BuildProp` adds the components, one child per colour slot and a
 * "Body" child with the collider. A moving platform gets a "Deck" between the root and these
 * children, so that they travel together. `MapItemColorsSO::i` must be set before
 * `BuildPropTemplates` runs, since it looks up colour ids there.
 */
#include "scenes/maps/PropTemplates.h"

#include "game/maps/MapItemColorsSO.h"
#include "game/maps/MovingPlatform.h"
#include "game/maps/Prop.h"
#include "game/maps/PropOverlapControl.h"
#include "game/player/PlatformCatcher.h"
#include "game/startup/RotateItems.h"
#include "game/startup/VertexColorChanger.h"
#include "scenes/maps/PropModels.h"

using namespace Kestro::BuildSystem;

namespace {

// The children get the layer as well, because the renderers and colliders are on them and not on
// the root.
Object& AddPart(Object& parent, std::string name) {
    Object& part = parent.AddChild(std::move(name));
    part.layer = "prop";
    return part;
}

// Requires `model.travel`. The trigger that catches riders starts on the deck's surface: for a
// deck 0.3 high centred at 0.35, it spans 0.5 to 0.8, and its sides shrink from 1.96 to 1.36.
Object& AddMovingDeck(Object& prop, const PropModel& model) {
    constexpr float reach = 0.3f;  // Above the deck. A rider who jumps higher is let go.
    constexpr float inset = 0.3f;  // Or it would drag off a player who is still waiting at the edge.
    const auto& [center, size] = model.box;
    const Vec3 volume(size.x - 2 * inset, reach, size.z - 2 * inset);
    Object& deck = AddPart(prop, "Deck");
    deck.Add<MovingPlatform>().travel = *model.travel;
    deck.Add<BoxCollider>(volume, center + Axis::up * (size.y + reach) / 2.f).isTrigger = true;
    deck.Add<Kestro::Game::PlatformCatcher>();
    return deck;
}

void BuildProp(Object& object, const PropModel& model) {
    object.layer = "prop";
    object.SetTag(buildableTag);
    auto& prop = object.Add<Props::Prop>();
    auto& instancing = object.Add<Props::InstancingSetup>();
    if (model.body == PropModel::Body::Ornament) object.Add<PropOverlapControl>().SetEnabled(false);

    Object& holder = model.travel ? AddMovingDeck(object, model) : object;
    for (const PropModel::Part& part : model.parts) {
        auto& renderer = AddPart(holder, part.colorName).Add<MeshRenderer>(part.mesh);
        // The group stores the index of its colour, which is the size of `colorNames` before the
        // name is added. Pushing the name first would shift every index by one.
        instancing.instancingRendererGroups.push_back(
            {{renderer}, part.glows ? Material::Unlit() : Material::Plain(), prop.colorNames.size()});
        prop.colorNames.push_back(part.colorName);
        if (part.spins) renderer.Owner().Add<RotateItems>();
    }
    // Fruit stays out of the instancing groups and the colour names, since it changes its own
    // vertex colours, over 120 seconds.
    if (model.fruit) {
        Object& fruit = AddPart(holder, "Fruit");
        fruit.Add<MeshRenderer>(model.fruit);
        fruit.Add<VertexColorChanger>().seconds = 120;
    }

    Object& body = AddPart(holder, "Body");
    // A slope replaces the box, so `box` and an intangible `body` have no effect on such a prop.
    if (model.slope)
        body.Add<MeshCollider>(model.slope);
    else
        body.Add<BoxCollider>(model.box.size, model.box.center).isTrigger = model.body == PropModel::Body::Intangible;
}

}  // namespace

std::vector<TypesConfig::MapItemCategorySO> BuildPropTemplates(Object& shelf) {
    std::vector<TypesConfig::MapItemCategorySO> categories;
    for (const std::vector<PropModel>& models : PropModels()) {
        auto& items = categories.emplace_back().items;
        for (const PropModel& model : models) {
            // The model is captured by value, because the list from `PropModels` lives only as
            // long as this loop.
            Object& prefab = Object::Template(model.id, &shelf, [model](Object& prop) { BuildProp(prop, model); });
            // Painted for its picture in the palette.
            auto& prop = prefab.Require<Props::Prop>();
            // Relies on `BuildProp` having filled `colorNames`, whose order matches the renderer
            // groups.
            prop.SetPropData(model.id, TypesConfig::MapItemColorsSO::i->GetColorIds(prop.colorNames));
            items.push_back({{}, prefab, model.id});
        }
    }
    return categories;
}
