#pragma once

#include "engine/core/SceneList.h"
#include "engine/core/Worker.h"
#include "engine/net/Http.h"
#include "game/catalogue/CanvasMapList.h"
#include "support/Course.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

/// The real menu, against the local services.
class MenuTest : public GameTest {
protected:
    static std::string ShortCourse() { return Course().Width(3).Floor(3).Finish().Text(); }

    /// Publishes a map, with a short course unless it brings its own.
    Services::StoredMap Publish(Services::NewMap map) {
        if (map.file.empty()) map.file = ShortCourse();
        return services.AddMap(map);
    }

    void EnterMenu() {
        BootToMenu();
        Settle();
    }

    /// Until every list on the screen has its answer, and every picture has come.
    void Settle() {
        int quietFrames = 0;
        AdvanceUntil([&] {
            quietFrames = Visible("ListLoading") || !Http::Idle() || !WorkerPool::Idle() ? 0 : quietFrames + 1;
            return quietFrames > 3;
        });
    }

    void OpenList(const std::string& button) {
        Click(button);
        Settle();
    }

    void Fill(const std::string& field, const std::string& text) {
        Shown(field).Require<InputField>().SetValue("");
        Click(field);
        Type(text);
    }

    void AwaitShown(const std::string& name) {
        AdvanceUntil([&] { return Visible(name); });
    }

    /// The names on the cards in view, in order. A local map's is its file's.
    std::vector<std::string> Cards() {
        std::vector<std::string> names;
        for (Object* card : FindAllNamed("MapCard")) names.push_back(MapElement::ReadFrom(*card).mapname);
        return names;
    }

    Object& Card(const std::string& name) {
        for (Object* card : FindAllNamed("MapCard"))
            if (MapElement::ReadFrom(*card).mapname == name) return *card;
        throw std::runtime_error("No card shows " + name);
    }

    std::vector<std::string> Asked(const std::string& path) {
        std::vector<std::string> targets;
        for (const Services::Request& request : services.Requests(path)) targets.push_back(request.target);
        return targets;
    }

    Path Data(const Path& relative) { return platform.folders.persistent / relative; }

    void WriteData(const Path& relative, std::string_view bytes) {
        std::filesystem::create_directories(Data(relative).parent_path());
        Files::Write(Data(relative), bytes);
    }
};
