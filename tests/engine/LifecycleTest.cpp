/*
 * Drives the engine frame by frame and checks when components wake, start, update and leave, what
 * searches and references then see, and how events, routines and timers behave. The sample
 * components add words to the shared story, and Told hands these over and empties it, so each
 * expectation covers only what happened since the last call. Step runs frames, Advance moves time
 * on, and Stage puts a new scene in place of the old one. The Roster and CompactList tests need no
 * engine and work on the containers directly.
 */
#include <cstring>
#include <thread>

#include "engine/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/SceneList.h"
#include "engine/core/StateAsset.h"
#include "engine/core/Time.h"
#include "engine/core/Worker.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

ProcessWide<std::vector<std::string>> story;

// Takes the list and leaves an empty one, so calling it without using the result discards what a
// test's preparations told.
std::vector<std::string> Told() { return std::exchange(*story, {}); }

// Tells each callback with its owner's name. Whether friendOf is set by the time of OnCreate shows
// if waking waited until the object was fully put together.
struct Witness : Component {
    void Tell(const std::string& what) { story->push_back(Owner().name + " " + what); }
    void OnCreate() override { Tell(friendOf ? "create, wired" : "create"); }
    void OnEnable() override { Tell("enable"); }
    void Start() override { Tell("start"); }
    void Update() override { Tell("update"); }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }

    Ref<Object> friendOf;
};

struct Actor : Component {
    void Ring() { story->push_back("ring"); }
    void Tick() { story->push_back("tick"); }

    Routine Fail() {
        // Waits a frame first, so the exception comes out of a resumed routine and not out of the
        // StartRoutine call.
        co_await NextFrame();
        throw std::runtime_error("tripped");
    }

    Routine AwaitFailure() {
        story->push_back("began");
        co_await Fail();
        // Must never be told: the failure of the awaited routine passes through co_await and ends
        // this one too.
        story->push_back("went on");
    }

    // The pointer is taken by value and so lives in the routine's frame; its use count shows
    // whether that frame still exists. The count rises after each wait, so one second gives 2.
    Routine Count(std::shared_ptr<int> count) {
        for (;; ++*count) co_await Seconds(0.5);
    }

    Routine EndSelf() {
        co_await EndOfFrame();
        // Destroys the owner from within its own routine. The code up to the next co_await still
        // runs, but nothing may resume it after that.
        Owner().DestroyNow();
        story->push_back("last words");
        co_await NextFrame();
        story->push_back("undead");
    }

    // Takes the word by value, since a reference to the caller's temporary would dangle once the
    // routine is suspended.
    Routine Shout(std::string word) {
        story->push_back(co_await Worker([](const std::string& text) { return text + "!"; }, word));
    }
};

/// Does its errand on its first update.
struct Errand : Component {
    void Update() override {
        story->push_back(Owner().name);
        // The member is emptied before the call, so the errand runs once, even though Update comes
        // again each frame.
        if (errand) std::exchange(errand, {})();
    }

    std::function<void()> errand;
};

/// Searched for by one test only, and only after some are made.
struct Latecomer : Component {};

Actor& NewActor() { return Object::Create("actor").Add<Actor>(); }

/// The kilobytes of the process's memory that are its own rather than its files'.
int ResidentAnonymousKilobytes() {
    const std::string rollup = Files::Read("/proc/self/smaps_rollup");
    // The line break ties the match to the start of a line. With it the label is 11 characters
    // long, which is the offset used below; stoi then skips the spaces and stops before the unit.
    // Without such a line the result is 0.
    const auto at = rollup.find("\nAnonymous:");
    return at == rollup.npos ? 0 : std::stoi(rollup.substr(at + 11));
}

}  // namespace

using Lifecycle = EngineTest;

TEST_F(Lifecycle, AScenesComponentsWakeWiredAndStartInOrderAfterTheOldOnesLeft) {
    Object::Create("old").Add<Witness>();
    Step();
    Told();

    Stage([] {
        auto& first = Object::Create("a").Add<Witness>();
        // Set after Add, yet "a" tells "create, wired": the scene's components wake only when the
        // whole scene has been built.
        first.friendOf = Object::Create("b").Add<Witness>().Owner();
        Object::Create("hidden").Add<Witness>().SetActive(false);
    });

    // The old scene has one more update and leaves before anything new wakes. The new components
    // are all created and enabled before the first start, and all started before the first update.
    // The inactive object tells nothing.
    EXPECT_THAT(Told(), ElementsAre("old update", "old disable", "old destroy", "a create, wired", "a enable",
                                    "b create", "b enable", "a start", "b start", "a update", "b update"));
}

TEST_F(Lifecycle, AnUpdatePassTakesInYoungerOnesEnabledDuringItAndSkipsTheDestroyed) {
    std::vector<Errand*> crowd;
    for (int i = 0; i < 40; ++i) crowd.push_back(&Object::Create(std::to_string(i)).Add<Errand>());
    crowd[0]->SetEnabled(false);
    crowd[39]->SetEnabled(false);
    Step();
    Told();

    crowd[1]->errand = [&] {
        // None of these has had its turn in this pass. They are gone at once, so the pass must
        // step over the gaps and still reach 36 to 39.
        for (int i = 2; i < 36; ++i) crowd[i]->Owner().DestroyNow();
        crowd[0]->SetEnabled(true);  // Older than the one running: not until the next pass.
        crowd[39]->SetEnabled(true);
    };
    Step();
    EXPECT_THAT(Told(), ElementsAre("1", "36", "37", "38", "39"));
    Step();
    EXPECT_THAT(Told(), ElementsAre("0", "1", "36", "37", "38", "39"));
}

// A loop must keep its place both when the storage moves to grow and when it closes its gaps.
TEST(Roster, ALoopGoesOnInOrderWhileItsBodyAddsAndTakes) {
    Roster<std::unique_ptr<int>> roster;
    for (int serial = 1; serial <= 4; ++serial) roster.Add(serial, std::make_unique<int>(serial));
    std::vector<int> seen;
    for (const auto& [serial, item] : roster) {
        if (serial == 2)  // Enough to move the list.
            for (int more = 5; more <= 40; ++more) roster.Add(more, std::make_unique<int>(more));
        if (serial == 6)  // Enough gaps to close them, and give back the room.
            for (int gone = 7; gone <= 36; ++gone) roster.Take(gone);
        // Read after the additions above may have moved the storage, so what the loop hands out
        // has to stay valid through them.
        seen.push_back(*item);
    }
    EXPECT_THAT(seen, ElementsAre(1, 2, 3, 4, 5, 6, 37, 38, 39, 40));
}

TEST(Roster, TakingTheFirstOfNoneGivesNothing) {
    Roster<std::unique_ptr<int>> roster;
    EXPECT_EQ(roster.TakeFirst(), nullptr);
    roster.Add(1, std::make_unique<int>(1));
    // Leaves a roster that was used but has nothing in it, so TakeFirst must not hand out the
    // place that was emptied.
    roster.Take(1);
    EXPECT_EQ(roster.TakeFirst(), nullptr);
}

TEST(CompactList, RefusesToHoldMoreThanItCanCount) {
    CompactList<char> list;
    // This is 2^32. Cut down to 32 bits it would be 0, and the call would seem to succeed without
    // making room.
    std::size_t wanted = std::size_t{1} << 32;
    EXPECT_THROW(list.reserve(wanted), std::length_error);
    EXPECT_TRUE(list.empty());
}

TEST_F(Lifecycle, TaggedObjectsAreFoundInOrderOfCreationHoweverLateTheTagCame) {
    Object& first = Object::Create("first");
    Object& second = Object::Create("second");
    Object& third = Object::Create("third");
    // Tagged out of order, and the second one twice. The search must still follow creation and
    // list each object once, also after the third has lost the tag and got it back.
    for (Object* object : {&second, &third, &first, &second}) object->SetTag("Tagged");
    third.SetTag("Other");
    third.SetTag("Tagged");
    EXPECT_THAT(FindAllWithTag("Tagged"), ElementsAre(&first, &second, &third));
}

TEST_F(Lifecycle, ATypeFirstSearchedForLateIsFoundInOrderOfCreationAndKeptUpToDate) {
    Object& first = Object::Create("first");
    Object& second = Object::Create("second");
    const auto owners = [] {
        std::vector<std::string> names;
        for (const Latecomer* found : FindAll<Latecomer>(Among::All)) names.push_back(found->Owner().name);
        return names;
    };
    // The order is that of the components and not of their owners: "second" gets its component
    // before "first" does.
    second.Add<Latecomer>();
    Latecomer& younger = first.Add<Latecomer>();
    Object::Create("third").Add<Latecomer>();
    EXPECT_THAT(owners(), ElementsAre("second", "first", "third"));

    // By now the type has been searched for, so whatever serves the search has to follow removals
    // and additions from here on.
    younger.Destroy();
    Step();
    Object::Create("fourth").Add<Latecomer>();
    EXPECT_THAT(owners(), ElementsAre("second", "third", "fourth"));
}

TEST_F(Lifecycle, LayersAndTagsWithEqualTextsShareOneCopyAndCompareWithAnyText) {
    Object& block = Object::Create("block");
    Object& other = Object::Create("other");
    EXPECT_EQ(block.layer, "Default");
    block.layer = std::string("pro") + "p";
    other.layer = std::string_view("prop");
    // The same address, although one text came from a std::string and the other from a
    // string_view.
    EXPECT_EQ(&block.layer.Text(), &other.layer.Text());
    EXPECT_TRUE(block.layer == other.layer && block.layer == "prop" && block.layer == std::string("prop"));
    // A shorter and a longer text guard against comparing beginnings only.
    EXPECT_FALSE(block.layer == "pro" || block.layer == SharedName("props") || block.layer == SharedName());
    EXPECT_TRUE(block.Tag().empty() && SharedName("") == SharedName());
}

TEST_F(Lifecycle, DestructionIsDeferredHiddenFromSearchesAndHarmlessTwice) {
    Object& parent = Object::Create("parent");
    const Ref<Witness> child = parent.AddChild("child").Add<Witness>();
    child->Owner().SetTag("Tagged");

    parent.Destroy();
    parent.Destroy();
    // Marked but not yet gone: the reference holds until the next step, while searches already
    // leave out the object and its children.
    EXPECT_TRUE(child);
    EXPECT_THAT(FindAll<Witness>(), IsEmpty());
    EXPECT_EQ(FindWithTag("Tagged"), nullptr);

    Step();
    EXPECT_FALSE(child);
    // Using a reference to something gone throws, so it never yields a null or stale object.
    EXPECT_THROW(*child, MissingReference);
    EXPECT_EQ(World::Get().ObjectCount(), 0u);
}

TEST_F(Lifecycle, ARefToSomethingGoneStaysEmptyWhenSomethingNewTakesItsPlace) {
    Object& first = Object::Create("first");
    const Ref<Object> old = first;
    const Ref<Witness> oldPart = first.Add<Witness>();
    first.Destroy();
    Step();

    // Made the same way at once, so that it most likely takes the memory that the first one freed.
    Object& second = Object::Create("second");
    const Ref<Object> fresh = second;
    const Ref<Witness> freshPart = second.Add<Witness>();
    // The new object may have the old address, so an address alone cannot tell a reference whether
    // its target still lives.
    EXPECT_FALSE(old || oldPart);
    EXPECT_TRUE(fresh && freshPart);

    second.Destroy();
    Step();
    EXPECT_FALSE(fresh || freshPart);
}

TEST_F(Lifecycle, ARefMadeOffTheMainThreadStopsADebugBuild) {
#ifdef NDEBUG
    GTEST_SKIP() << "Checked in debug builds only";
#else
    // This style runs the test program afresh for the child process, which suits a check that
    // starts a thread of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Object& shared = Object::Create("shared");
    EXPECT_DEATH(std::thread([&] { const Ref<Object> ref = shared; }).join(), "main thread only");
#endif
}

TEST_F(Lifecycle, ACopyPointsIntoItselfAndTakesTheTemplatesActiveState) {
    Object& row =
        Object::Template("row", nullptr, [](Object& made) { made.Add<Witness>().friendOf = made.AddChild("part"); });
    // A template is no part of the world: even a search that takes in inactive objects passes it
    // by.
    EXPECT_THAT(FindAll<Witness>(Among::All), IsEmpty());

    Object& copy = row.Copy({1, 2, 3});
    // The reference inside the copy must lead to the copy's own part; copied as it stood, it would
    // still lead to the template's.
    EXPECT_EQ(copy.Require<Witness>().friendOf->Parent(), &copy);
    EXPECT_EQ(copy.Child("part").Position(), Vec3(1, 2, 3));
    // Told once, by the copy. The template itself never woke.
    EXPECT_THAT(Told(), ElementsAre("row create, wired", "row enable"));

    row.SetActive(false);
    EXPECT_FALSE(row.Copy().IsActive());
    EXPECT_THAT(Told(), IsEmpty());
}

TEST_F(Lifecycle, ACopyMadeAsAnotherWakesWakesWiredBeforeTheRestOfIt) {
    struct Planter : Component {
        // Makes a copy in the middle of another copy's waking, so two sets of waking components
        // are under way at once.
        void OnCreate() override { seed->Copy(); }
        const Object* seed = nullptr;
    };
    Object& leaf =
        Object::Template("leaf", nullptr, [](Object& made) { made.Add<Witness>().friendOf = made.AddChild("part"); });
    Object& tree = Object::Template("tree", nullptr, [&leaf](Object& made) {
        // Added before the Witness so that it wakes first; the leaf then has to wake completely
        // before the tree tells anything.
        made.Add<Planter>().seed = &leaf;
        made.Add<Witness>();
    });

    for (int copy = 0; copy < 2; ++copy) {
        tree.Copy();
        EXPECT_THAT(Told(), ElementsAre("leaf create, wired", "leaf enable", "tree create", "tree enable")) << copy;
    }
}

TEST_F(Lifecycle, KeptObjectsSurviveAReloadAndAnUnknownSceneChangesNothing) {
    AllowError("not in this build");
    const Ref<Object> kept = Object::Create("kept"), plain = Object::Create("plain");
    kept->KeepAcrossScenes();

    // A name that is not known must be refused before anything is taken down, so even the object
    // that is not kept is still there.
    Open("Nowhere");
    EXPECT_TRUE(plain);
    Stage([] {});
    EXPECT_TRUE(kept);
    EXPECT_FALSE(plain);
}

TEST_F(Lifecycle, AFrameSaysWhetherItEndedByLoadingAScene) {
    AllowError("not in this build");
    SceneList::Add("Next", [] {});
    EXPECT_FALSE(StepSayingWhetherAtOnce());
    SceneList::Load("Next");
    EXPECT_TRUE(StepSayingWhetherAtOnce());
    EXPECT_FALSE(StepSayingWhetherAtOnce());
    SceneList::Load("Nowhere");
    // Asking for a scene is not enough: the answer is true only for the frame that did load one.
    EXPECT_FALSE(StepSayingWhetherAtOnce());
}

TEST_F(Lifecycle, WhatASceneFreedAsItStartedGoesBackToTheSystemAWhileAfterItLoads) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "The sanitizer's allocator holds freed memory back for checks of its own";
#endif
    // Small blocks of which some stay, so that what is freed lies between them, where freeing alone leaves it resident.
    std::vector<std::unique_ptr<char[]>> kept;
    // 8192 blocks of 4 KB make 32 MB. Every sixteenth is kept, 2 MB in all, so about 30 MB are
    // freed when scratch goes out of scope.
    SceneList::Add("Busy", [&kept] {
        std::vector<std::unique_ptr<char[]>> scratch;
        for (int i = 0; i < 8192; ++i) {
            scratch.emplace_back(new char[4096]);
            // Writing to the pages makes them resident; memory that is only reserved would not
            // show in the figures.
            std::memset(scratch.back().get(), i, 4096);
            if (i % 16 == 0) kept.push_back(std::move(scratch.back()));
        }
    });
    SceneList::Load("Busy");
    Step();
    const int busy = ResidentAnonymousKilobytes();
    // Stops 0.1 s short of the rest, when the freed memory should still be held. The next 0.2 s go
    // past it, and at least 20 of the 30 MB must then be gone.
    Advance(Duration(Engine::restAfterLoad) - 0.1s);
    EXPECT_GT(ResidentAnonymousKilobytes(), busy - 4000);
    Advance(0.2s);
    EXPECT_LT(ResidentAnonymousKilobytes(), busy - 20000);
}

TEST_F(Lifecycle, ARestartResetsStateAssets) {
    struct Tally : StateAsset {
        int count = 1;
        void OnEnable() override { count *= 10; }
    };
    Asset<Tally>::Ship([](Tally& tally) { tally.count = 2; });
    // Shipped with 2, then multiplied by ten on being enabled.
    EXPECT_EQ(Asset<Tally>()->count, 20);

    Launch();
    // 1 times 10: neither the old count nor the shipped 2 outlasts the restart.
    EXPECT_EQ(Asset<Tally>()->count, 10);
}

TEST_F(Lifecycle, AThrowingHandlerOrAGoneListenerDoesNotStopAnEvent) {
    AllowError("tripped");
    Event<int> event;
    Actor &gone = NewActor(), &staying = NewActor();
    event.Add([](int) { throw std::runtime_error("tripped"); });
    event.Add(gone, &Actor::Ring);
    event.Add(staying, &Actor::Tick);
    // Gone at once, while its handler is still registered with the event.
    gone.Owner().DestroyNow();

    event.Raise(1);
    // The first handler throws and the second has no listener left, yet the third is still
    // reached.
    EXPECT_THAT(Told(), ElementsAre("tick"));
}

using Routines = EngineTest;

TEST_F(Routines, RunAtOnceAndShareTheFailureOfWhatTheyAwait) {
    AllowError("tripped");
    Actor& actor = NewActor();
    actor.StartRoutine(actor.AwaitFailure());
    // No frame has passed: a routine runs up to its first wait within StartRoutine.
    EXPECT_THAT(Told(), ElementsAre("began"));

    Step(3);
    EXPECT_THAT(Told(), IsEmpty());
    EXPECT_TRUE(Logged("tripped"));
}

TEST_F(Routines, EndForGoodWhenTheObjectIsDeactivatedOrDestroyedFromInside) {
    Actor& actor = NewActor();
    const auto count = std::make_shared<int>(0);
    actor.StartRoutine(actor.Count(count));
    Advance(1s);
    actor.SetActive(false);
    // Only the test's own pointer is left, so deactivation has destroyed the routine's frame and
    // not merely paused it.
    EXPECT_EQ(count.use_count(), 1);
    actor.SetActive(true);
    Advance(1s);
    // Still the 2 of the first second, since activating the object again does not bring its
    // routine back.
    EXPECT_EQ(*count, 2);

    actor.StartRoutine(actor.EndSelf());
    Step(3);
    EXPECT_THAT(Told(), ElementsAre("last words"));
}

TEST_F(Routines, GetAWorkersResultUnlessTheyEndedFirst) {
    Actor &early = NewActor(), &patient = NewActor();
    // Too long to fit inside the string object, so its text is on the heap, where a memory checker
    // can notice a use after the routine has ended.
    early.StartRoutine(early.Shout("a word that is too long for a small string"));
    early.Owner().DestroyNow();
    patient.StartRoutine(patient.Shout("hello"));

    // Waiting for idle workers as well makes sure that the first word's work is over too, so a
    // result that arrived wrongly would be seen.
    AdvanceUntil([] { return WorkerPool::Idle() && !story->empty(); });
    EXPECT_THAT(Told(), ElementsAre("hello!"));
}

using Timers = EngineTest;

TEST_F(Timers, FireWhileInactiveCoexistAndAreCancelledByMethod) {
    Actor& actor = NewActor();
    // Timers run on while the component is inactive, unlike routines, which end.
    actor.SetActive(false);
    actor.After(0.5, &Actor::Ring);
    actor.After(0.5, &Actor::Ring);
    actor.After(2, &Actor::Ring);
    // First due after one second and then each second.
    actor.Repeat(1, 1, &Actor::Tick);

    Advance(1s);
    EXPECT_THAT(Told(), ElementsAre("ring", "ring", "tick"));

    // Drops the ring due at 2 s and leaves the ticks alone, which come at 2 s and 3 s.
    actor.CancelTimers(&Actor::Ring);
    Advance(2s);
    EXPECT_THAT(Told(), ElementsAre("tick", "tick"));

    actor.Destroy();
    Advance(2s);
    EXPECT_THAT(Told(), IsEmpty());
}

using Space = EngineTest;

TEST_F(Space, IsLeftHandedAndAnglesReadBackWithinOneTurn) {
    // A quarter turn to the right takes forward to +x, and in the next line a positive pitch looks
    // down.
    EXPECT_NEAR((Yaw(90) * Axis::forward).x, 1, 1e-6);
    EXPECT_LT((Euler(30, 0, 0) * Axis::forward).y, 0);
    // Angles read back from 0 up to 360: -20 becomes 340 and -90 becomes 270.
    EXPECT_EQ(EulerAngles(Euler(-20, -90, 10)), Vec3(340, 270, 10));
    EXPECT_EQ(EulerAngles(Yaw(360)).y, 0);
    // Halfway by the short way round, through 0; averaging the numbers would give 180.
    EXPECT_EQ(EulerAngles(Lerp(Yaw(350), Yaw(10), 0.5f)).y, 0);
}

TEST_F(Space, AChildOfASteppedBodyIsDrawnEvenlyWhateverTheFrameTimes) {
    struct Walker : Component {
        // Moves one unit a second, but only in fixed steps, so the position itself goes in jumps.
        void FixedUpdate() override { Owner().StepTo(Owner().Position() + Axis::forward * Time::fixedDelta); }
    };
    const Object& eye = Object::Create("body").Add<Walker>().Owner().AddChild("eye");
    Step(2);

    // Uneven on purpose: a frame may hold no fixed step or several.
    for (double seconds : {0.004, 0.021, 0.007, 0.05, 0.001, 0.016}) {
        const float before = eye.DrawnPosition().z;
        frameTime = seconds;
        Step();
        // At one unit a second the drawn distance equals the frame's seconds, such as 0.021 for
        // the second frame. Drawing the stepped position itself would show the jumps.
        EXPECT_NEAR(eye.DrawnPosition().z - before, seconds, 1e-5);
    }
}
