#include "scenes/maps/BlockTemplates.h"

#include <map>

#include "engine/core/ProcessWide.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleRenderer.h"
#include "game/maps/CreateQuads.h"
#include "game/maps/FinishProp.h"
#include "game/player/BaslangicKutu.h"
#include "game/startup/SetVertexColor.h"
#include "scenes/maps/Catalogue.h"
#include "scenes/theme/Theme.h"

using namespace Kestro::BuildSystem;
using namespace Kestro::Common::CubeAtlas;

namespace {

struct BlockKind {
    const char* name;
    int side, top;  ///< Tiles of the atlas that tools/make-block-atlas draws.
    CubeType type = CubeType::Normal;
    const char* layer = "Default";
    Color beacon = Color::Clear();  ///< Of the light that marks it from afar.
    float beaconHeight = 0;
};

// clang-format off
constexpr BlockKind kinds[]{
    {"Plain", 0, 0},
    {"Finish", 1, 1, CubeType::GameEnd, "bitis", Color::Hex(0xFFC91F), 9},
    {"Checkpoint", 2, 3, CubeType::CheckPoint, "checkpoint", Color::Hex(0x1FF0A0), 3},
    {"Lava", 4, 4, CubeType::Lava, "zemin"},
    {"Portal1", 5, 5, CubeType::Portal, "portal1", Color::Hex(0xFF7A1A), 2},
    {"Portal2", 6, 6, CubeType::Portal, "portal2", Color::Hex(0x1E5BFF), 2},
    {"Portal3", 7, 7, CubeType::Portal, "portal3", Color::Hex(0xB03DFF), 2},
    {"Portal4", 8, 8, CubeType::Portal, "portal4", Color::Hex(0x22C93D), 2},
    {"Portal5", 9, 9, CubeType::Portal, "portal5", Color::Hex(0xFF2E93), 2},
    {"Grass", 11, 12}, {"Dirt", 13, 13}, {"Stone", 14, 14}, {"Cobble", 15, 15}, {"Brick", 16, 16},
    {"Planks", 17, 17}, {"Log", 18, 19}, {"Sand", 20, 20}, {"Snow", 21, 22}, {"Ice", 23, 23},
    {"Metal", 24, 24}, {"Gold", 25, 25}, {"Crate", 26, 26}, {"Candy", 27, 27},
    {"Glass", 28, 28, CubeType::Glass},
    {"Leaves", 29, 29, CubeType::Leaf},
    {"Red", 30, 30}, {"Orange", 31, 31}, {"Yellow", 32, 32}, {"Lime", 33, 33}, {"Green", 34, 34}, {"Teal", 35, 35},
    {"Sky", 36, 36}, {"Blue", 37, 37}, {"Purple", 38, 38}, {"Pink", 39, 39}, {"Grey", 40, 40}, {"Black", 41, 41},
    {"Cloud", 42, 42},
    {"Acid", 43, 43, CubeType::Lava, "zemin"},
    {"Blossom", 44, 44, CubeType::Leaf},
    {"BlueGlass", 45, 45, CubeType::Glass},
    {"Sandstone", 46, 20},
};
// clang-format on
static_assert(std::size(kinds) == Blocks::count);
static_assert(Blocks::Finish == TypesConfig::MapItemsConfigSO::finishIndex);

SharedMaterial AtlasMaterial(Material::Blend blend, bool lit = true) {
    const Sprite atlas = Texture::Load("art/blocks.svg");
    atlas->MakeAhead();  // The largest picture of all, and wanted by the first frame that shows a block.
    return Material::Make({.texture = atlas, .blend = blend, .lit = lit, .atlasTiles = atlasTiles});
}

SharedMaterial MaterialOf(CubeType type) {
    static ProcessWide<SharedMaterial> portal;
    if (!*portal) portal = AtlasMaterial(Material::Blend::SeeThrough, false);
    if (type == CubeType::Portal) return portal;
    return type == CubeType::Glass || type == CubeType::Leaf ? SeeThroughBlockMaterial() : BlockMaterial();
}

/// Coloured light that shows against a bright sky, where an added glow would not.
SharedMaterial Haze() {
    static ProcessWide<SharedMaterial> haze;
    if (!*haze) haze = Material::Make({.blend = Material::Blend::SeeThrough, .lit = false});
    return haze;
}

/// A square shaft of light, a block wide and high, that fades toward its top. Its faces look outward only, so it
/// does not cloud the view of a player who stands in it.
SharedMesh ShaftMesh() {
    MeshBuilder walls;
    for (float yaw : {0, 90, 180, 270})
        walls.Frame({}, Yaw(yaw))
            .Face({-0.47f, 0, -0.47f}, {-0.47f, 1, -0.47f}, {0.47f, 1, -0.47f}, {0.47f, 0, -0.47f});
    const auto plain = walls.Build()->GetData();
    std::vector<Vertex> vertices = plain->vertices;
    for (Vertex& vertex : vertices) vertex.color = Color().WithAlpha(0.6f * (1 - vertex.position.y));
    return Mesh::Make(std::move(vertices), plain->indices);
}

Object& AddShaft(Object& parent, const SharedMesh& shaft, Color color, float base, float height) {
    Object& beacon = parent.AddChild("Beacon");
    beacon.SetLocalPosition({0, base, 0});
    beacon.SetLocalScale({1, height, 1});
    beacon.Add<MeshRenderer>(shaft, Haze(), color);
    return beacon;
}

void AddSparks(Object& block, Color color) {
    Object& sparks = block.AddChild("Sparks");
    sparks.SetLocalPosition({0, 0.5f, 0});
    sparks.Add<ParticleRenderer>(Particles{
        .count = 8, .lifetime = 2.2f, .startColor = color, .colorVariety = 0.6f, .size = 0.09f, .area = {1, 0, 1}});
}

/// A block's picture in the palette, in units of the screen.
constexpr float cubeSide = 64;

/// The block seen from above one of its corners, for the editor's palette, `side` pixels wide and high. It is drawn
/// at twice that and each four pixels are averaged, so that the tiles' fine grain and the edges stay smooth.
Picture DrawCube(const BlockKind& kind, const Picture& atlas, int side) {
    struct Face {
        Vec2 topLeft, across, down;  ///< In the picture, which runs from 0 to 1.
        int tile;
        float light;
    };
    const Face faces[]{{{0.5f, 0}, {0.44f, 0.24f}, {-0.44f, 0.24f}, kind.top, 1},
                       {{0.06f, 0.24f}, {0.44f, 0.24f}, {0, 0.52f}, kind.side, 0.88f},
                       {{0.5f, 0.48f}, {0.44f, -0.24f}, {0, 0.52f}, kind.side, 0.72f}};

    const int fine = 2 * side;
    const int tileSide = atlas.size.x / atlasTiles;
    Picture drawn{Size(fine)};
    for (const Face& face : faces) {
        const glm::mat2 toTile = glm::inverse(glm::mat2(face.across, face.down));
        for (int pixel = 0; pixel < fine * fine; ++pixel) {
            const Vec2 at = toTile * ((Vec2(pixel % fine, pixel / fine) + 0.5f) / float(fine) - face.topLeft);
            if (!Rect{{0, 0}, {1, 1}}.Contains(at)) continue;
            const Size texel =
                Size(face.tile % atlasTiles, face.tile / atlasTiles) * tileSide + Size(at * float(tileSide));
            const VertexColor color = atlas.At(texel.x, texel.y).Darker(1 - face.light);
            std::ranges::copy(std::array{color.r, color.g, color.b, color.a}, &drawn.rgba[pixel * 4]);
        }
    }

    // Weighed by their alpha, so that the clear pixels around the block do not darken its edges.
    Picture picture{Size(side)};
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            int sum[4]{};
            for (const int row : {2 * y, 2 * y + 1})
                for (const int column : {2 * x, 2 * x + 1}) {
                    const std::uint8_t* source = &drawn.rgba[(row * fine + column) * 4];
                    for (int channel = 0; channel < 3; ++channel) sum[channel] += source[channel] * source[3];
                    sum[3] += source[3];
                }
            std::uint8_t* target = &picture.rgba[(y * side + x) * 4];
            for (int channel = 0; channel < 3; ++channel)
                target[channel] = static_cast<std::uint8_t>(sum[3] > 0 ? (sum[channel] + sum[3] / 2) / sum[3] : 0);
            target[3] = static_cast<std::uint8_t>((sum[3] + 2) / 4);
        }
    return picture;
}

/// The palette's pictures are drawn all together at one size, from one copy of the atlas that is not kept, and each is
/// handed out once: the device keeps its own copy of what it shows. Those of another size that were not asked for yet
/// go when a new size is drawn, since they will be asked for at that one.
Picture CubePicture(const BlockKind& kind, int side) {
    struct Drawn {
        int side = 0;
        std::map<const BlockKind*, Picture> pictures;
    };
    static ProcessWide<Drawn> drawn;
    if (drawn->side != side || !drawn->pictures.contains(&kind)) {
        const Picture atlas = BlockMaterial()->texture->PixelsOnce();
        *drawn = {side};
        for (const BlockKind& each : kinds) drawn->pictures[&each] = DrawCube(each, atlas, side);
    }
    return std::move(drawn->pictures.extract(&kind).mapped());
}

void BuildBlock(Object& block, const BlockKind& kind, const SharedMesh& shaft) {
    block.layer = kind.layer;
    block.SetTag(buildableTag);
    auto& quads = block.Add<CreateQuads>();
    quads.cubeMaterial = MaterialOf(kind.type);
    quads.cubeType = kind.type;
    quads.tex1 = kind.side;
    quads.tex2 = kind.top;

    // A played map switches off the renderer that a copy is born with, since its merged meshes show the block already.
    // Portals are in no merged mesh, so they get theirs only when they start.
    const bool portal = kind.type == CubeType::Portal;
    if (!portal) block.Add<MeshRenderer>();
    block.Add<BoxCollider>().isTrigger = portal;

    if (kind.type == CubeType::GameEnd) block.Add<FinishProp>();
    if (kind.beaconHeight > 0) AddShaft(block, shaft, kind.beacon, 0.5f, kind.beaconHeight);
    if (portal || kind.type == CubeType::GameEnd) AddSparks(block, kind.beacon);
}

}  // namespace

SharedMaterial BlockMaterial() {
    static ProcessWide<SharedMaterial> material;
    if (!*material) material = AtlasMaterial(Material::Blend::Opaque);
    return material;
}

SharedMaterial SeeThroughBlockMaterial() {
    static ProcessWide<SharedMaterial> material;
    if (!*material) material = AtlasMaterial(Material::Blend::SeeThrough);
    return material;
}

std::vector<TypesConfig::MapItem> BuildBlockTemplates(Object& shelf) {
    const SharedMesh shaft = ShaftMesh();
    std::vector<TypesConfig::MapItem> items;
    for (const BlockKind& kind : kinds) {
        Object& prefab =
            Object::Template(kind.name, &shelf, [&kind, shaft](Object& block) { BuildBlock(block, kind, shaft); });
        // Drawn at the size at which the palette shows it, or twice its own where nothing says.
        const Sprite picture = Texture::Scalable(kind.name, 2, [&kind](const Texture::Scaling& scaling) {
            return CubePicture(kind, std::max(8, static_cast<int>(std::lround(cubeSide * scaling(Vec2(cubeSide))))));
        });
        items.push_back({picture, prefab, std::to_string(items.size())});
    }
    return items;
}

Object& BuildStartBoxTemplate(Object& parent) {
    MeshBuilder pad;
    pad.Tint(Theme::white).Cylinder({0, -0.5f, 0}, 0.48f, 0.02f, 24);
    pad.Tint(Theme::accent).Cylinder({0, -0.5f, 0}, 0.42f, 0.03f, 24).Tint(Theme::white);
    for (float z : {-0.24f, 0.f}) pad.Triangle({-0.2f, -0.465f, z}, {0, -0.465f, z + 0.28f}, {0.2f, -0.465f, z});

    MeshBuilder arrow;
    arrow.Frame({0, 0.1f, 0}, Euler(90, 0, 0));
    arrow.Cylinder({0, -0.36f, 0}, 0.07f, 0.42f).Cone({0, 0.05f, 0}, 0.19f, 0.34f);

    auto build = [pad = pad.Build(), arrow = arrow.Build(), shaft = ShaftMesh()](Object& box) {
        box.layer = "baslangic";
        box.SetTag(buildableTag);
        box.Add<BoxCollider>().isTrigger = true;
        box.AddChild("Pad").Add<MeshRenderer>(pad);

        Object& marker = box.AddChild("Marker");
        marker.Add<MeshRenderer>(arrow);
        marker.Add<SetVertexColor>(Theme::primary);
        AddShaft(marker, shaft, Theme::accent, -0.5f, 1.4f);
        box.Add<Kestro::Game::BaslangicKutu>().goOk = marker;
    };
    return Object::Template("StartBox", &parent, std::move(build));
}
