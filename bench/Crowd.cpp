/*
 * Puts remote players and ghosts on rings around a point, posing them all by one function of
 * runner number and time. Remote players are fed live: a component sets new targets for their
 * avatars every tenth of a second. A ghost's whole run is worked out beforehand, as a record that
 * it then plays.
 */
#include "Crowd.h"

#include "engine/core/Search.h"
#include "engine/core/Time.h"
#include "game/ghosts/GhostPlayer.h"
#include "game/multiplayer/GameNetwork.h"
#include "game/multiplayer/NetworkPlayerMp.h"

using namespace Kestro::Game::Multiplayer;

namespace {

constexpr int ghostSamples = 3000;

Glide::Pose PoseOnRing(Vec3 center, int runner, double seconds) {
    constexpr float speed = 6;
    const float radius = 4 + runner % 20;
    // Dividing by the radius gives every runner the same speed along his ring: on the smallest, 6
    // / 4 is 1.5 radians, some 86 degrees, a second. Runners 0 and 20 share that ring, and 20 *
    // 137.5 = 2750 degrees puts them 230 apart.
    const Quat heading = Yaw(137.5f * runner + glm::degrees(speed * seconds / radius));
    return {center - heading * Axis::right * radius, heading};
}

class RemotePlayers : public Component {
public:
    RemotePlayers(Vec3 center, int count) : center(center) {
        for (int i = 0; i < count; ++i)
            avatars.emplace_back(FindFirst<GameNetwork>()->avatarTemplate->Copy(center).Require<NetworkPlayerMp>());
    }

    void Start() override {
        for (int i = 0; i < std::ssize(avatars); ++i) avatars[i]->CanvasAyarla(fmt::format("Runner {}", i), "", i + 1);
        Repeat(0, 0.1, &RemotePlayers::SendPoses);
    }

private:
    void SendPoses() {
        for (int i = 0; i < std::ssize(avatars); ++i) {
            const Glide::Pose pose = PoseOnRing(center, i, Time::Now());
            avatars[i]->targetPos = pose.position;
            avatars[i]->targetRot = pose.rotation;
        }
    }

    Vec3 center;
    std::vector<Ref<NetworkPlayerMp>> avatars;
};

void AddGhost(Vec3 center, int runner) {
    GhostData record{.nick = fmt::format("Ghost {}", runner)};
    for (int i = 0; i < ghostSamples; ++i) {
        const Glide::Pose pose = PoseOnRing(center, runner, i * GhostPos::period);
        record.moves.push_back(GhostPos::Of(pose.position, pose.rotation));
    }
    Object& ghost = FindFirst<GhostSpawner>()->ghostPlayer->Copy();
    ghost.Require<GhostPlayer>().Play(std::move(record), 0);
    ghost.SetActive(true);
}

}  // namespace

void AddCrowd(Vec3 center, int remotePlayers, int ghosts) {
    Object::Create("Crowd").Add<RemotePlayers>(center, remotePlayers);
    // Numbered on from the remote players: after 50 of them the first ghost is runner 50, on the
    // ring of radius 14.
    for (int i = 0; i < ghosts; ++i) AddGhost(center, remotePlayers + i);
}
