// What the painter draws a level's figures as: its foes wear the figure their mission names, and
// the spawn points show as hatches only where floor lies under them.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "render/FigureModels.h"
#include "render/FrameContents.h"
#include "support/Game.h"

namespace {

void StartPlay(testkit::Game& game, int scene, double seconds) {
    game.Load(scene);
    ASSERT_GE(game.RunUntil([&] { return game.Shown("dialogs/MD/play"); }), 0);
    game.Tap("dialogs/MD/play");
    game.RunFor(seconds);
}

// The looks of the figures drawn now whose object (or one a step or two above it) has this tag or name.
std::set<std::string> LooksOf(testkit::Game& game, std::string_view who) {
    desktop::FrameContents contents;
    contents.Gather(game.sim.scene(), engine::Time::time());
    std::set<std::string> looks;
    for (const desktop::FigureSight& figure : contents.figures) {
        const engine::Transform* at = &figure.root->transform();
        for (int depth = 0; at && depth < 3; ++depth, at = at->parent())
            if (at->gameObject().name() == who || at->gameObject().tag() == who) {
                looks.insert(std::string(desktop::FigureModels::RoleOf(*figure.root)));
                break;
            }
    }
    return looks;
}

TEST(FigureCastingTest, EachLevelsFoesWearTheFigureItsMissionNames) {
    struct Case {
        int scene;
        double seconds;  // after "play", for the spawners to bring foes in
        std::string_view who, look;
    };
    const Case cases[] = {
        {19, 0, "Enemy", "cellmate"},      // "Kill your cellmates"
        {14, 12, "Enemy", "gangster"},     // "Police and Gangsters"
        {14, 12, "PoliceMan", "police"},
        {18, 8, "PoliceMan", "marshal"},   // "Kill marshals"
        {13, 0, "Enemy", "police"},        // "Kill Policemen"
        {11, 0, "Enemy2", "cellmate"},     // the cellmate beside the hero, among officials
        {11, 0, "Enemy1", "guard"},
        {3, 0, "Cellmate", "cellmate"},    // a level of no row: the looks of the figures' roles
        {3, 0, "PoliceMan", "police"},
        {3, 0, "Player", "hero"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scene) + " " + std::string(c.who));
        testkit::Game game;
        StartPlay(game, c.scene, c.seconds);
        EXPECT_EQ(LooksOf(game, c.who), std::set<std::string>{std::string(c.look)});
    }
}

// Figures built of plain shapes with no parts for a pose are drawn as the hero all the same: the
// bonus yard's hero, and level 20's climber ("Main door") and the free man beyond the wall, who
// show only when the hero climbs.
TEST(FigureCastingTest, FiguresOfPlainShapesAreDrawnAsTheHero) {
    {
        testkit::Game game;
        game.Load(29);
        game.RunFor(0.1);
        EXPECT_EQ(LooksOf(game, "Player"), std::set<std::string>{"hero"});
    }
    testkit::Game game;
    StartPlay(game, 22, 0);
    for (const auto& object : game.sim.scene().objects())
        if (desktop::FigureModels::IsStandIn(object->name())) object->SetActive(true);
    game.RunFor(0.1);
    EXPECT_EQ(LooksOf(game, "Main door"), std::set<std::string>{"hero"});
    EXPECT_EQ(LooksOf(game, "Free man"), std::set<std::string>{"hero"});
}

// Level 6 keeps the frame's own spawn points, all beyond its edges over nothing; level 17's cell
// has four of its own, and its floor covers one of the frame's two police points.
TEST(FigureCastingTest, SpawnHatchesLieOnTheFloorAndNoneWhereThereIsNoFloor) {
    struct Case {
        int scene;
        std::size_t hatches;
    };
    for (const Case c : {Case{8, 0}, Case{19, 5}}) {
        SCOPED_TRACE(c.scene);
        testkit::Game game;
        StartPlay(game, c.scene, 0.5);
        desktop::FrameContents contents;
        contents.Gather(game.sim.scene(), engine::Time::time());
        EXPECT_GT(engine::GameObject::FindGameObjectsWithTag("CellMate").size() + engine::GameObject::FindGameObjectsWithTag("PolicePos").size(), c.hatches);
        EXPECT_EQ(contents.spawnMarks.size(), c.hatches);
        for (const desktop::SpawnMark& mark : contents.spawnMarks) EXPECT_NEAR(mark.position.y, 0.0f, 0.05f);
    }
}

}  // namespace
