// Times the real scenes on the tests' harness: everything up to the finished draw list, and no rasterising.
// The crafted map, whose places were chosen to crowd one table of the loader, opens beside a slab of as many blocks.
// Beside each opening stand the highest resident memory of the process while it opened the map, and what that peak
// came to above the memory before the opening, per block of the map. The uploads time what the device is handed for
// the block atlas and for a large drawing, up to the bytes and without the device, and give the memory that it took.
//
// usage: stridefall-bench [--map FILE] [Google Benchmark's options]

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>

#include "Crowd.h"
#include "desktop/DeviceProfile.h"
#include "desktop/gl/GlTextures.h"
#include "engine/data/Record.h"
#include "game/maps/ActiveMapSO.h"
#include "game/maps/MapLoadSaveSO.h"
#include "support/CraftedMaps.h"
#include "support/GameHarness.h"

namespace {

constexpr int openings = 5;
constexpr int frames = 3600;

/// Some 100,000 blocks: platforms of nine, scattered at many heights, with the start in the middle.
std::string OwnMap() {
    constexpr int reach = 52;
    MapData map;
    for (int i = -reach; i <= reach; ++i)
        for (int j = -reach; j <= reach; ++j) {
            const Vec3 middle(8 * i + j % 3, std::abs(17 * i + 29 * j) % 40, 8 * j + i % 3);
            for (int k = 0; k < 9; ++k) map.data.push_back({middle.x + k % 3 - 1, middle.y, middle.z + k / 3 - 1, 0});
        }
    map.spawn.y = 1;
    map.cam = {0, 5, 0, 20, 0, 0};
    return ToJson(map);
}

constexpr int craftedBlocks = 40'000;

/// Kibibytes of this process's memory in a line of /proc/self/status, such as "VmRSS" or "VmHWM".
double StatusKib(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field) && line[field.size()] == ':') return std::stod(line.substr(field.size() + 1));
    throw std::runtime_error(fmt::format("No {} in /proc/self/status", field));
}

/// The resident memory of the process now, and at its highest since the last Reset.
class ResidentPeak {
public:
    /// Hands what is free back to the system, so that the peak counts only what the next step takes.
    void Reset() {
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        before = StatusKib("VmRSS");
    }

    /// Kibibytes above the memory at the last Reset.
    double Rise() const { return StatusKib("VmHWM") - before; }
    static double Peak() { return StatusKib("VmHWM"); }

private:
    double before = 0;
};

class Bench : public GameHarness {
public:
    explicit Bench(const std::string& mapText) : mapText(mapText) {
        BootToMenu();
        Asset<Kestro::SO::MapLoadSaveSO>()->chunkSize = 4;
    }

    /// From the file's text to the end of the scene's first frame.
    void OpenMapIn(const std::string& scene) {
        Kestro::SO::ActiveMapSO::i->activeMapData = MapData::Parse(mapText);
        Open(scene);
    }

    /// A frame in which the player turns a little, so that over many he sees all there is around him.
    void StepTurning() { MoveMouse({4, 0}); }

    /// A scene that failed would only look fast.
    void Verify(benchmark::State& state) const {
        if (const auto errors = UnexpectedErrors(); !errors.empty()) state.SkipWithError(errors.front().c_str());
    }

private:
    const std::string& mapText;
};

void Opening(benchmark::State& state, const std::string& mapText, const std::string& scene) {
    const double blocks = static_cast<double>(std::max<std::size_t>(MapData::Parse(mapText).data.size(), 1));
    Bench bench(mapText);
    ResidentPeak memory;
    double peak = 0, rise = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench.Stage([] {});
        memory.Reset();
        state.ResumeTiming();
        bench.OpenMapIn(scene);
        state.PauseTiming();
        peak = std::max(peak, ResidentPeak::Peak());
        rise = std::max(rise, memory.Rise());
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = peak / 1024;
    state.counters["bytes_per_block"] = rise * 1024 / blocks;
    bench.Verify(state);
}

void RunFrame(benchmark::State& state, const std::string& mapText) {
    Bench bench(mapText);
    bench.OpenMapIn("GameScene");
    Object& player = *FindWithTag("Player");
    const Vec3 start = player.Position();
    AddCrowd(start, 50, 20);
    bench.Press(Key::W);
    bench.Press(Key::LeftShift);
    for (auto _ : state) {
        bench.StepTurning();
        if (player.Position().y < start.y - 1) player.SetPosition(start);  // A death would end the run.
    }
    bench.Verify(state);
}

void EditorFrame(benchmark::State& state, const std::string& mapText) {
    Bench bench(mapText);
    bench.OpenMapIn("BuildScene");
    bench.Press(Key::W);
    for (auto _ : state) bench.StepTurning();
    bench.Verify(state);
}

void Upload(benchmark::State& state, const std::string& drawing, float scale, int atlasTiles) {
    const Picture picture = Picture::FromSvg(Files::Read(DesktopFolders({}).assets / drawing), scale);
    ResidentPeak memory;
    double rise = 0;
    for (auto _ : state) {
        state.PauseTiming();
        memory.Reset();
        state.ResumeTiming();
        GlTextures::ForEachLevel(picture, atlasTiles, true,
                                 [](const GlTextures::Level& level) { benchmark::DoNotOptimize(level.rgba.data()); });
        state.PauseTiming();
        rise = std::max(rise, memory.Rise());
        state.ResumeTiming();
    }
    state.counters["rise_MB"] = rise / 1024;
}

}  // namespace

int main(int argc, char** argv) try {
    benchmark::Initialize(&argc, argv);
    const bool mapGiven = argc == 3 && argv[1] == std::string_view("--map");
    if (!mapGiven && benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const std::string mapText = mapGiven ? Files::Read(argv[2]) : OwnMap();

    const auto add = [](const char* name, int iterations, auto run, const std::string& map, auto... arguments) {
        benchmark::RegisterBenchmark(name, run, map, arguments...)
            ->Iterations(iterations)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    };
    const std::string slab = ToJson(CraftedMaps::Slab(craftedBlocks));
    const std::string crafted = ToJson(CraftedMaps::OneRunOfSlots(craftedBlocks));
    add("OpenMap", openings, Opening, mapText, "GameScene");
    add("OpenSlab", openings, Opening, slab, "GameScene");
    add("OpenCraftedMap", openings, Opening, crafted, "GameScene");
    add("RunFrame", frames, RunFrame, mapText);
    add("OpenEditor", openings, Opening, mapText, "BuildScene");
    add("EditorFrame", frames, EditorFrame, mapText);
    const auto upload = [](const char* name, auto... arguments) {
        benchmark::RegisterBenchmark(name, Upload, arguments...)->Unit(benchmark::kMillisecond)->UseRealTime();
    };
    upload("UploadAtlas", "art/blocks.svg", 2.f, 16);
    upload("UploadPicture", "art/islands-left.svg", 1.f, 0);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
} catch (const std::exception& error) {
    fmt::print(stderr, "stridefall-bench: {}\n", error.what());
    return 1;
}
