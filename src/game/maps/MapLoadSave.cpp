/*
 * Builds the scene from the active map, and writes the scene back to the map's file. Both ways of
 * loading go through BeginLoading, AdmitBlocks and FinishLoading; a played map merges its blocks
 * into chunk meshes, while the editor copies a template for each block. Records that cannot be
 * placed are collected in leftOut, and saving appends them, so that they are not lost. The lowest
 * height is gathered in data.miny along the way, from blocks and props alike. Saving reads the
 * objects in the scene rather than the loaded list, and finds a block's type by its name.
 */
#include "game/maps/MapLoadSave.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Search.h"
#include "engine/data/Record.h"
#include "engine/data/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/maps/MapMesher.h"
#include "game/maps/Prop.h"
#include "game/player/BaslangicKutu.h"

namespace Kestro::BuildSystem {

using namespace TypesJson;
using Common::CubeAtlas::CubeType;

namespace {

using Clock = std::chrono::steady_clock;

/// Further out than this, a float is too coarse to stand on.
constexpr double farthest = 100'000;

// A coordinate of exactly 100,000 passes. One that is not a number fails, as its comparison is
// false.
bool IsWithinReach(const auto& record) {
    return std::abs(record.x) <= farthest && std::abs(record.y) <= farthest && std::abs(record.z) <= farthest;
}

Vec3 PositionOrOrigin(const auto& record, std::string_view what) {
    if (IsWithinReach(record)) return record.Position();
    Log::Warning("The map's {} is out of reach, and was moved to the origin", what);
    return {};
}

// Reduced while still a double, so that a large angle keeps its precision: 725 gives 5, and -90
// stays as it is.
float Angle(double degrees) { return static_cast<float>(std::fmod(degrees, 360)); }

/// The blocks that do something, for which even a played map needs a copy of the template.
constexpr CubeType manualSpawn[]{CubeType::Undef, CubeType::Portal, CubeType::CheckPoint, CubeType::GameEnd};

long MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

}  // namespace

void MapLoadSave::Start() {
    mapEditorMode ? LoadActiveMapEditor() : LoadActiveMap();
    BuildSceneDebug();
}

// Gives a map that has no file yet a path, which SaveActiveMap needs. A path that is already set
// is left alone.
void MapLoadSave::BuildSceneDebug() {
    const Path basePath = SO::UserMapsFolder();
    if (activeMap->activeMapFilePath.empty()) {
        activeMap->activeMapFileName = "tempmap.json";
        activeMap->activeMapFilePath = basePath / activeMap->activeMapFileName;
    }
    Log::Info("activeMap FilePath: {}", activeMap->activeMapFilePath.string());
}

// Loading

void MapLoadSave::LoadActiveMap() {
    const auto start = Clock::now();
    Log::Info("LoadActiveMapData");
    if (!BeginLoading()) return;

    // The mesher and the loop below use a block's number as an index into the catalogue, so only
    // admitted blocks may reach them.
    const std::vector<BlockData> blocks = AdmitBlocks();
    MapMesher mesher(*mapItems, blocks, std::max(so->chunkSize, 1));
    for (const BlockData& block : blocks) {
        if (!std::ranges::count(manualSpawn, mesher.TypeOf(block))) continue;
        Object& copy = mapItems->Blocks[block.i].prefab->Copy(block.Position(), {}, goMapExtra.Get());
        // The copy is wanted for what it does, not for its looks. CreateQuads sets the mesh and
        // material when it starts, but does not switch the renderer on again.
        if (auto* renderer = copy.Get<MeshRenderer>()) renderer->SetEnabled(false);
    }

    // At least 1, or the loop below would not advance, and at most what the mesher takes in one
    // go. With a size of 1000, a chunk of 2500 blocks makes batches 0, 1 and 2, the last with 500
    // blocks.
    const std::size_t batchSize = std::clamp(so->mapBatchSize, 1, MapMesher::largestBatch);
    for (const auto& [index, members] : mesher.Chunks())
        for (std::size_t first = 0; first < members.size(); first += batchSize)
            AddBatch(mesher, std::span(members).subspan(first, std::min(batchSize, members.size() - first)),
                     fmt::format("chunk_{}_{}_{}-{}", index.x, index.y, index.z, first / batchSize));

    FinishLoading();
    Log::Info("LoadActiveMap miny: {}", data.miny);
    Log::Info("Map generated: {}ms", MillisecondsSince(start));
}

// Makes up to three objects from one batch, one for each kind of mesh. A kind that the batch has
// no faces for gives no mesh, and so no object. Renderer and collider share the mesh.
void MapLoadSave::AddBatch(MapMesher& mesher, std::span<const BlockData> batch, const std::string& name) {
    const auto add = [&](MapMeshType type, const char* suffix, const SharedMaterial& material) {
        const SharedMesh mesh = mesher.GenerateMapMesh(batch, type);
        if (!mesh) return;
        Object& object = goMap->AddChild(name + suffix);
        if (type == MapMeshType::Zemin) object.SetTag("zemin");
        object.Add<MeshRenderer>(mesh, material);
        object.Add<MeshCollider>(mesh);
    };
    add(MapMeshType::Opaque, "", cubeMaterial);
    add(MapMeshType::Transparent, "-transparent", cubeMaterialTransparent);
    add(MapMeshType::Zemin, "-zemin", cubeMaterial);
}

void MapLoadSave::LoadActiveMapEditor() {
    const auto start = Clock::now();
    Log::Info("LoadActiveMapEditor");
    if (!BeginLoading()) return;

    for (const BlockData& block : AdmitBlocks()) mapItems->Blocks[block.i].prefab->Copy(block.Position());
    FinishLoading();

    // The camera is placed after OnMapLoaded has been raised, so listeners do not see its final
    // position yet.
    const CamData& cam = activeMap->activeMapData->cam;
    Object& camera = Camera::Main()->Owner();
    camera.SetPosition(PositionOrOrigin(cam, "camera"));
    camera.SetRotation(Euler(Angle(cam.rx), Angle(cam.ry), Angle(cam.rz)));
    Log::Info("Map generated map editor: {}ms", MillisecondsSince(start));
}

// When there is no map data this returns false before anything is cleared, and the scene stays as
// it was.
bool MapLoadSave::BeginLoading() {
    if (!activeMap->activeMapData) {
        Log::Warning("LoadActiveMapData activeMapData null");
        return false;
    }
    Clear();
    // Starting from 0 is what keeps the lowest height from ever being above 0: blocks at 3 and 5
    // leave it at 0, one at -2 lowers it to -2.
    data.miny = 0;
    return true;
}

void MapLoadSave::Clear() {
    // The object named Base carries the tag too, but is no part of the map and must survive.
    for (Object* object : FindAllWithTag(buildableTag))
        if (object->name != "Base") object->Destroy();
}

// Splits the map's blocks into those that can be built, which are returned, and the rest, which go
// to leftOut. Only the admitted ones affect the lowest height, so a stray record far below does
// not drag it down.
std::vector<BlockData> MapLoadSave::AdmitBlocks() {
    const std::vector<BlockData>& blocks = activeMap->activeMapData->data;
    const auto known = std::ssize(mapItems->Blocks);
    std::vector<BlockData> admitted;
    admitted.reserve(blocks.size());
    for (const BlockData& block : blocks) {
        const bool fit = block.i >= 0 && block.i < known && IsWithinReach(block);
        (fit ? admitted : leftOut.data).push_back(block);
        if (fit) data.miny = std::min(data.miny, block.y);
    }
    if (!leftOut.data.empty()) Log::Warning("Blocks left out, unknown or out of reach: {}", leftOut.data.size());
    return admitted;
}

void MapLoadSave::InstantiateProp(const PropData& record) {
    const Object* prefab = mapItems->GetPropById(record.id);
    // An unknown id has been logged by GetPropById already, so only the distance is reported here.
    if (prefab && !IsWithinReach(record)) Log::Warning("prop out of reach: {}", record.id);
    if (!prefab || !IsWithinReach(record)) return leftOut.props.push_back(record);

    auto& prop = prefab->Copy(record.Position(), Yaw(Angle(record.ry))).Require<Props::Prop>();
    // Keeps the yaw as the file has it, before Angle has reduced and narrowed it.
    prop.loadedYaw = record.ry;
    prop.SetPropData(record.id, record.c);
    data.miny = std::min(data.miny, record.y);
}

void MapLoadSave::FinishLoading() {
    MapData& map = *activeMap->activeMapData;
    for (const PropData& record : map.props) InstantiateProp(record);
    // Must follow the props, since they can lower the value too. The height stored in the file is
    // replaced by the one found.
    map.miny = data.miny;
    spawnCube->Copy(PositionOrOrigin(map.spawn, "start"), Yaw(Angle(map.spawn.r)));
    // Raised last, so that listeners find the blocks, props and start box in place.
    OnMapLoaded.Raise();
}

// Saving

void MapLoadSave::SaveActiveMap() {
    Log::Info("SaveActiveMap");
    // Has to run before WriteBlocks, because it changes the names by which blocks are looked up.
    FixBrackets();
    // The steps below read the start, the camera and the test status from the loaded map, so a new
    // map gets an empty one.
    if (!activeMap->activeMapData) activeMap->activeMapData.emplace();

    // Drops what an earlier save gathered, and sets the lowest height back to 0.
    data = {};
    WriteBlocks();
    WriteProps();
    WriteSpawnAndCamera();
    data.testStatus = activeMap->activeMapData->testStatus;

    Files::Write(activeMap->activeMapFilePath, ToJson(data));
    Log::Info("Saved: {}", activeMap->activeMapFilePath.string());
}

void MapLoadSave::FixBrackets() {
    for (Object* object : FindAllWithTag(buildableTag)) {
        std::string& name = object->name;
        const std::size_t bracket = name.ends_with(')') ? name.rfind('(') : name.npos;
        if (bracket != name.npos && bracket > 0) name = Strings::Trimmed(name.substr(0, bracket - 1));
    }
}

void MapLoadSave::WriteBlocks() {
    // The keys are views of the templates' names, which must not change while the table is in use.
    // If two templates share a name, the first one's place is kept.
    std::unordered_map<std::string_view, int> indexByName;
    for (int index = 0; const TypesConfig::MapItem& item : mapItems->Blocks)
        indexByName.emplace(item.prefab->name, index++);

    for (const Object* object : FindAllWithTag(buildableTag)) {
        // The start box and the props carry the same tag, but are written by the other two steps.
        if (object->layer == "baslangic" || object->Get<Props::Prop>()) continue;
        const auto item = indexByName.find(object->name);
        if (item == indexByName.end()) {
            Log::Warning("Block Not found: {}", object->name);
            continue;
        }
        const Vec3 at = object->Position();
        // Rounding removes the noise of a float: 2.1 is held as about 2.0999999 and is stored as
        // 2.1.
        data.data.push_back({Rounded(at.x, 3), Rounded(at.y, 3), Rounded(at.z, 3), item->second});
        data.miny = std::min<double>(data.miny, at.y);
    }
    // Added after the loop, so these do not count towards the lowest height, just as when loading.
    data.data.insert(data.data.end(), leftOut.data.begin(), leftOut.data.end());
}

void MapLoadSave::WriteProps() {
    // The stored record is handed back by emplace_back, and its height is compared at once.
    for (const Props::Prop* prop : FindAll<Props::Prop>())
        data.miny = std::min(data.miny, data.props.emplace_back(prop->GetPropData()).y);
    data.props.insert(data.props.end(), leftOut.props.begin(), leftOut.props.end());
}

void MapLoadSave::WriteSpawnAndCamera() {
    const MapData& loaded = *activeMap->activeMapData;
    // Stands when the scene has no start box; otherwise the box's own place replaces it below.
    data.spawn = loaded.spawn;
    if (const auto* startBox = Game::BaslangicKutu::Newest()) {
        const Vec3 at = startBox->Owner().Position();
        const float yaw = EulerAngles(startBox->Owner().Rotation()).y;
        data.spawn = {Rounded(at.x, 3), Rounded(at.y, 3), Rounded(at.z, 3), Rounded(yaw, 3)};
    }

    const Object& camera = Camera::Main()->Owner();
    const Vec3 at = camera.Position(), angles = EulerAngles(camera.Rotation());
    const CamData& was = loaded.cam;
    // An angle that has barely moved keeps its loaded value: 90 read back as 89.9999 is stored as
    // 90. The position is stored without rounding.
    data.cam = {
        at.x, at.y, at.z, StoredAngle(angles.x, was.rx), StoredAngle(angles.y, was.ry), StoredAngle(angles.z, was.rz)};
}

}  // namespace Kestro::BuildSystem
