#pragma once

#include "engine/data/Record.h"
#include "scenes/maps/Catalogue.h"

/// Lays a course along +z, row by row. The first row is at z = 0 and height 0, under the start box.
///
///     Play(Course().Floor(4).Checkpoint().Gap(2).Up(1).Floor(2).Finish());
class Course {
public:
    Course() { map.spawn.y = 1; }

    /// For the rows from here on; odd. They start one block wide.
    Course& Width(int blocks) { return reach = blocks / 2, *this; }
    Course& Up(int blocks) { return y += blocks, *this; }
    Course& Gap(int rows) { return z += rows, *this; }

    Course& Floor(int rows, int block = Blocks::Plain) {
        for (; rows > 0; --rows, ++z)
            for (int x = -reach; x <= reach; ++x) Block({x, y, z}, block);
        return *this;
    }

    Course& Lava(int rows) { return Floor(rows, Blocks::Lava); }
    Course& Checkpoint() { return Floor(1, Blocks::Checkpoint); }
    Course& Finish() { return Floor(1, Blocks::Finish); }

    /// A row of floor with a portal of pair 1 to 5 standing on it.
    Course& Portal(int pair = 1) { return Block({0, y + 1, z}, Blocks::Portal1 + pair - 1).Floor(1); }

    /// Floor under a passage one block wide and two high.
    Course& Corridor(int rows) {
        for (; rows > 0; --rows) {
            for (int height : {1, 2}) Block({-1, y + height, z}).Block({1, y + height, z});
            Block({0, y + 3, z}).Floor(1);
        }
        return *this;
    }

    /// A gap of six rows with a platform that crosses it.
    Course& Ferry() { return Prop(PropId::PlatformHorizontal, {0, y, z}).Gap(6); }
    /// A gap of two rows with a platform that rises four blocks, where the course goes on.
    Course& Lift() { return Prop(PropId::PlatformVertical, {0, y, z}).Gap(2).Up(4); }

    // Anywhere

    Course& Block(Vec3 at, int block = Blocks::Plain) {
        map.data.push_back({at.x, at.y, at.z, block});
        map.miny = std::min<double>(map.miny, at.y);
        return *this;
    }

    Course& Prop(std::string id, Vec3 at, double ry = 180, std::vector<int> colors = {Paint::Blue, Paint::White}) {
        map.props.push_back({at.x, at.y, at.z, ry, std::move(id), std::move(colors)});
        map.miny = std::min<double>(map.miny, at.y);
        return *this;
    }

    Course& Start(Vec3 at, double yaw = 0) { return map.spawn = {at.x, at.y, at.z, yaw}, *this; }

    operator MapData() const { return map; }
    /// As a map file.
    std::string Text() const { return ToJson(map); }

    MapData map;

private:
    int y = 0, z = 0, reach = 0;
};
