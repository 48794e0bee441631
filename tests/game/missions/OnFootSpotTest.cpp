/*
 * Checks what happens when the walking character enters a mission spot. The fixture registers a
 * root object for each of levels 3 to 8 with the controller, and walkInto places a trigger on the
 * player and steps the world so that the script on the player reacts. A spot counts when its tag
 * and its name, "Collider" plus the level number, fit the current level, so i_CurrentLevel has to
 * be set before walking in. A match hides that level's root and leads to the complete dialog, at
 * once or after a cut-scene.
 */
#include <string>

#include "game/missions/onfoot/characterCollider.h"
#include "support/CartPropsFixture.h"

namespace cartprops_test {
namespace {

// The walking character ("Player") with its script, the level roots 3 to 8
// registered and the driving camera (which the cut-scene switches off).
struct OnFoot : PropWorld {
    eng::GameObject* mainCamera = nullptr;

    void SetUp() override {
        PropWorld::SetUp();
        playerBox();
        player->addComponent<game::characterCollider>();
        // Pointers to the controller's own references, in level order, so that the loop fills them
        // in place: entry k belongs to level k + 3.
        eng::Ref<eng::GameObject>* roots[] = {&gm().go_Level3, &gm().go_Level4, &gm().go_Level5,
                                              &gm().go_Level6, &gm().go_Level7, &gm().go_Level8};
        for (int k = 0; k < 6; ++k) *roots[k] = w->createObject("Level" + std::to_string(k + 3));
        mainCamera = w->createObject("DriveMainCamera");
        gm().go_MainCamera = mainCamera;
        step(kStep);
    }
    // Searches switched-off objects too, because a root that has just been hidden must still be
    // found.
    eng::GameObject* root(int level) const { return w->findIncludingInactive("Level" + std::to_string(level)); }
    eng::GameObject* walkInto(const std::string& name, const char* tag = "MissionCollider") {
        // Raised first, so that a test can see the character's trigger handler clear it.
        gm().b_IsDialogOpened = true;
        eng::GameObject* spot = triggerAtPlayer(name, tag);
        step(0.05f);
        return spot;
    }
    int rootsOn() const {
        int n = 0;
        for (int level = 3; level <= 8; ++level) n += root(level)->activeSelf() ? 1 : 0;
        return n;
    }
};

// Levels 3 to 7 play the mission cut-scene (the complete dialog 4 s later), level 8 the dialog at once.
TEST_F(OnFoot, EachLevelsSpotHandsOverAndHidesItsRoot) {
    for (int level = 3; level <= 8; ++level) {
        SCOPED_TRACE(level);
        // The dialog, the camera and the hidden root would carry over, so each level starts in a
        // fresh world.
        TearDown();
        SetUp();
        gm().i_CurrentLevel = level;
        walkInto("Collider" + std::to_string(level));
        EXPECT_FALSE(gm().b_IsDialogOpened);
        EXPECT_FALSE(root(level)->activeSelf());
        EXPECT_EQ(rootsOn(), 5);
        EXPECT_FALSE(gm().gamewin);  // no win flag, no guard
        if (level == 8) {
            EXPECT_TRUE(shown("LevelCompleteDialog"));
            EXPECT_TRUE(mainCamera->activeSelf());
        } else {
            EXPECT_FALSE(anyDialog());
            EXPECT_FALSE(mainCamera->activeSelf());
            step(4.1f);
            EXPECT_TRUE(shown("LevelCompleteDialog"));
        }
    }
}

TEST_F(OnFoot, ASpotOfAnotherLevelDoesNothing) {
    gm().i_CurrentLevel = 4;
    walkInto("Collider5");
    // No level root stands behind this name; like the spot of level 5, it only clears the flag.
    walkInto("Collider9");
    EXPECT_FALSE(gm().b_IsDialogOpened);
    EXPECT_EQ(rootsOn(), 6);
    EXPECT_TRUE(mainCamera->activeSelf());
    step(5.0f);
    EXPECT_FALSE(anyDialog());
}

TEST_F(OnFoot, AnotherTagOnlyClearsTheDialogFlag) {
    gm().i_CurrentLevel = 4;
    walkInto("Collider4", "Untagged");
    EXPECT_FALSE(gm().b_IsDialogOpened);
    EXPECT_EQ(rootsOn(), 6);
    step(5.0f);
    EXPECT_FALSE(anyDialog());
}

// Level 8 relies on the dialog's own refusal to show twice.
TEST_F(OnFoot, EnteringTheSpotAgainRepeatsTheCall) {
    gm().i_CurrentLevel = 8;
    eng::GameObject* spot = walkInto("Collider8");
    root(8)->setActive(true);
    // Moving the spot away for a step and then back makes a second entry. It hides the root again,
    // but the dialog is still counted once.
    spot->transform().setPosition({0, 0, 50});
    step(0.05f);
    spot->transform().setPosition(player->transform().position());
    step(0.05f);
    EXPECT_FALSE(root(8)->activeSelf());
    EXPECT_EQ(cues(), 1);
}

TEST_F(OnFoot, WithoutTheControllerOrARootTheSpotIsSkipped) {
    gm().i_CurrentLevel = 5;
    gm().go_Level5 = nullptr;
    w->find("GamePlay")->setActive(false);
    walkInto("Collider5");
    EXPECT_FALSE(gm().b_IsDialogOpened);
    // The root is looked up by name, since the controller no longer refers to it.
    EXPECT_TRUE(root(5)->activeSelf());
}

}  // namespace
}  // namespace cartprops_test
