/*
 * Checks the stars of a mission from their wording to the moment they are won or failed. A star
 * pairs a condition script, loaded by kind, with a text parameter, and stars of one kind work on
 * the same script object, so state can pass between stars and from one mission to the next. On
 * ordinary missions the tests settle the stars by making the pod leave, on boss missions by
 * killing the boss. The outcome is then read as one letter a star, in the order of the mission's
 * list.
 */
#include <algorithm>
#include <set>

#include "combat/attack/overheat_handler.h"
#include "enemies/boss/boss_enemy_handler.h"
#include "engine/data/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/session/scripted_mission.h"
#include "level/stars/mission_star_ui_handler.h"
#include "level/stars/mission_timer_handler.h"
#include "level/stars/star_condition_handler.h"
#include "level/stars/star_condition_script.h"
#include "skills/catalogue/corvane_skills.h"

namespace corvane {
namespace {

StarCondition condition(const std::string& kind, const std::string& parameter = "") {
    return {Resources::load<StarConditionScript>("Config/Stars/" + kind), parameter};
}

/// The objective tracker makes the rows, as it does in the game.
class Stars : public ScriptedMissionTest {
protected:
    void play(std::vector<StarCondition> conditions, int index = 0) {
        const AssetRef<Mission> mission = missionOf({"A"});
        mission->starConditionsList = std::move(conditions);
        loadMission(index, mission);
        land();
    }
    void playBoss(std::vector<StarCondition> conditions) {
        play(std::move(conditions), kBossIndex);
        // The boss stands far from the hero so that it does not mix in the fight. Its health is
        // set to 1000 with a minimum of 0, so 125 damage is an eighth of it and 1000 in one blow
        // kills.
        boss = spawn("{at: [-99, 0, 0], HealthHandler: {type: TYPE_HOSTILE, healthBase: 50}}")->find<HealthHandler>();
        boss->object().add<BossEnemyHandler>();
        boss->setMaxHealth(1000);
        boss->setMinHealth(0);
        // The frames let the new boss and the star scripts find each other before the first hit.
        runFrames(2);
    }
    void hitBoss(float damage, bool withGear) {
        boss->getHit({}, damage, DamageType::TYPE_DEFAULT, hero(), withGear, "");
        runFrames();
    }
    void leave() {
        // Sets the departure directly, without waiting for the hero to walk back.
        pod().setLeaving(true);
        runFrames();
    }

    static StarConditionScript& star(int index) {
        return *hub().GetCurrentMission()->starConditionsList.at(index).starConditionScript;
    }
    /// One letter for each star: won, failed or open.
    static std::string outcome() {
        std::string letters;
        for (const StarCondition& each : hub().GetCurrentMission()->starConditionsList) {
            // Success is looked at first, so a script with both flags set would read as won. Tests
            // that care about this check getIsFailure as well.
            letters += each.starConditionScript->getIsSuccess()   ? 'W'
                       : each.starConditionScript->getIsFailure() ? 'F'
                                                                  : '-';
        }
        return letters;
    }
    static SceneObject& row(int index) {
        for (const Ref<StarConditionHandler>& handler : findEvery<StarConditionHandler>()) {
            // Rows are matched by script. For two stars of one kind this gives whichever row is
            // found first.
            if (handler->getStarConditionScript().get() == &star(index)) return handler->object();
        }
        throw std::runtime_error("the star has no row");
    }

    Ref<HealthHandler> boss;
};

TEST_F(Stars, SayWhatEarnsThem) {
    // The parameters cover the edges of the parsing: text that is no number sets no time limit, a
    // missing level means 1, 0 kills becomes 1, and 0.255 is cut to 25%. Gear that does not exist
    // leaves the description empty.
    const std::pair<StarCondition, std::string> cases[] = {
        {condition("FinishMission", "junk"), "Complete the mission"},
        {condition("FinishMission", "300"), "Complete the mission in 05:00"},
        {condition("FinishWithWeapon", "shotgun 3"), "Finish with Shotgun (level 3)"},
        {condition("FinishWithGear", "GRENADE"), "Finish with Grenade (level 1)"},
        {condition("KillsWithWeapon", "ASSAULT_RIFLE 2 0"), "Defeat 1 with Assault Rifle (level 2)"},
        {condition("LifeMaintain", "0.255"), "Never drop below 25% health"},
        {condition("FinalBlowLowHealth", "0.53"), "Beat the boss with under 53% health"},
        {condition("DefeatBossInTime", "90.5"), "Beat the boss in 90.5 seconds"},
        {condition("FinishWithGear", "NO_SUCH_GEAR"), ""},
    };
    hub().setMissionStar(4, 2);
    const auto popupRow = spawn("{from: Prefabs/UI/MissionStar, MissionStarUIHandler: {StarIndex: 2}}");
    for (const auto& [each, text] : cases) {
        // Planets count from 1 here and missions in the hub from 0, so the star stored for mission
        // 4 belongs to planet 5. Planet 4, set below, does not have it.
        popupRow->find<MissionStarUIHandler>()->SetStarCondition(each, 5);
        EXPECT_EQ(popupRow->findInChildren<Text>()->text(), text);
    }
    EXPECT_TRUE(popupRow->findChild("Star")->isActive());
    popupRow->find<MissionStarUIHandler>()->SetStarState(4);
    EXPECT_FALSE(popupRow->findChild("Star")->isActive());
}

TEST_F(Stars, AgainstTheClockCountFromTheLanding) {
    play({condition("FinishMission", "4")});
    runSeconds(3);
    EXPECT_EQ(findAny<MissionTimerHandler>()->findInChildren<Text>()->text(), "00:03");
    // The bar shows the time left: 3 of 4 seconds are gone, which leaves 0.25.
    EXPECT_NEAR(row(0).findChild("StarFill")->find<Image>()->fillAmount(), 0.25f, 0.03f);
    leave();
    EXPECT_EQ(outcome(), "W");

    play({condition("FinishMission", "2")});
    runSeconds(2.1f);
    leave();
    EXPECT_EQ(outcome(), "F");

    play({condition("FinishMission", "0")});
    // A limit of 0 means no limit, so there is nothing for a timer to show.
    EXPECT_FALSE(findAny<MissionTimerHandler>());
}

TEST_F(Stars, ThatAreHeldNeedNoTimer) {
    hub().setMissionStar(0, 0);
    play({condition("FinishMission", "60")});
    EXPECT_FALSE(findAny<MissionTimerHandler>());
}

TEST_F(Stars, ForALoadoutFailAtOnceWithoutIt) {
    hub().setActiveSkill(0, SkillIds::PLAYER_SKILL_GRENADE);
    play({condition("FinishWithWeapon", "ASSAULT_RIFLE 2"), condition("FinishWithGear", "MINEFIELD"),
          condition("KillsWithWeapon", "SHOTGUN 0 1")});
    // Nobody has left yet. The loadout cannot change during a mission, so a wrong weapon, level or
    // gear fails straight away.
    EXPECT_EQ(outcome(), "FFF");
    EXPECT_FLOAT_EQ(row(0).findInChildren<Text>()->alpha(), 0.3f);

    // This takes the rifle to level 2, which the first star asks for. The third star meets its
    // level but fails on a kill count that is not a number.
    hub().increaseSkillLevel("ASSAULT_RIFLE");
    play({condition("FinishWithWeapon", "ASSAULT_RIFLE 2"), condition("FinishWithGear", "GRENADE"),
          condition("KillsWithWeapon", "ASSAULT_RIFLE 1 many")});
    leave();
    EXPECT_EQ(outcome(), "WWF");
    EXPECT_TRUE(wasLogged("KillsWithWeaponStarCondition minimumKills set Wrong: many"));
}

TEST_F(Stars, ForKillsAreEarnedOnceEvenIfTheRowWasHidden) {
    play({condition("KillsWithWeapon", "ASSAULT_RIFLE 1 2")});
    SceneObject& line = row(0);
    line.setActive(false);
    // Showing the row again must not make the script listen twice, or the one kill below would
    // count as two and fill the star at once.
    line.setActive(true);
    level().AIKillCallback();
    EXPECT_EQ(star(0).getProgress(), 0.5f);
    // These kills go past the two that are needed. The star must still be counted only once.
    for (int i = 0; i < 3; ++i) level().AIKillCallback();
    EXPECT_EQ(hub().getEarnedStars(), 1);
    EXPECT_TRUE(line.findChild("Star")->isActive());
}

// The kind is bound once for each of its stars, and so hears every kill once for each.
TEST_F(Stars, ForKillsSharedByTwoStarsCountEachKillForBoth) {
    play({condition("KillsWithWeapon", "ASSAULT_RIFLE 1 4"), condition("KillsWithWeapon", "ASSAULT_RIFLE 1 4")});
    level().AIKillCallback();
    // One kill is heard twice and makes 2 of 4. The second kill brings both stars to 4.
    EXPECT_EQ(star(0).getProgress(), 0.5f);
    level().AIKillCallback();
    EXPECT_EQ(outcome(), "WW");
}

// Two stars of one kind share it, and so do their rows: a result shows on the row that bound the kind last.
TEST_F(Stars, RowsShowWhatTheKindHolds) {
    play({condition("FinishMission"), condition("FinishMission")});
    std::vector<Ref<StarConditionHandler>> rows = findEvery<StarConditionHandler>();
    // Handlers without a script are rows that no star uses.
    std::erase_if(rows, [](const Ref<StarConditionHandler>& each) { return !each->getStarConditionScript(); });
    ASSERT_EQ(rows.size(), 2u);
    // The search promises no order, so the rows are sorted by their place on screen to tell the
    // earlier from the later one.
    std::ranges::sort(rows, {}, [](const Ref<StarConditionHandler>& each) { return each->object().siblingIndex(); });
    leave();
    EXPECT_EQ(hub().getEarnedStars(), 2);
    EXPECT_FALSE(rows[0]->object().findChild("Star")->isActive());
    EXPECT_TRUE(rows[1]->object().findChild("Star")->isActive());
}

TEST_F(Stars, ForHealthOutlastTheDropButNotADip) {
    const std::vector conditions{condition("LifeMaintain", "0.5"), condition("AvoidGettingHit"),
                                 condition("AvoidOverheat")};
    play(conditions);
    EXPECT_EQ(outcome(), "---");
    // The hero keeps 0.75 of his health, above the limit of 0.5, but any hit at all fails the
    // second star.
    hitHero(0.25f);
    leave();
    EXPECT_EQ(outcome(), "WFW");

    play(conditions);
    hitHero(0.6f);
    // A frame has to pass at 0.4 health so that the script sees the dip. Healing in the same frame
    // could hide it.
    runFrames();
    hitHero(-0.6f);
    hero().find<OverheatHandler>()->setOverheat(true);
    runFrames();
    leave();
    EXPECT_EQ(outcome(), "FFF");
}

// The hero has his health before he steps out, however long a story scene or the pod keeps him in.
TEST_F(Stars, ForHealthHoldWhileTheHeroWaitsInThePod) {
    const AssetRef<Mission> mission = missionOf({"A"});
    mission->starConditionsList = {condition("LifeMaintain", "0.5")};
    loadMission(0, mission);
    // A pod that is switched off never lets the hero out. The star must not take his absence for
    // lost health.
    pod().object().setActive(false);
    runSeconds(3);
    ASSERT_FALSE(hero().isActive());
    EXPECT_EQ(outcome(), "-");

    hero().setActive(true);
    leave();
    EXPECT_EQ(outcome(), "W");
}

TEST_F(Stars, OnABossMissionAreSettledByItsDeathAndCanFailAgainInTheNext) {
    const std::vector conditions{condition("LifeMaintain", "0.5"), condition("AvoidGettingHit"),
                                 condition("AvoidOverheat")};
    playBoss(conditions);
    leave();
    // On a boss mission the departure settles nothing.
    EXPECT_EQ(outcome(), "---");
    hitBoss(1000, false);
    hitHero(0.8f);
    runFrames();
    // The stars were settled when the boss died, so the heavy hit after it changes none of them.
    EXPECT_EQ(outcome(), "WWW");
    EXPECT_FALSE(star(1).getIsFailure());

    // The same scripts are bound again and must drop the wins of the last fight, or the hit and
    // the overheating below could not fail them.
    playBoss(conditions);
    hitHero(0.1f);
    hero().find<OverheatHandler>()->setOverheat(true);
    runFrames();
    hitBoss(1000, false);
    EXPECT_EQ(outcome(), "WFF");
}

TEST_F(Stars, ForTheFinalBlowLookOnlyAtThatMoment) {
    const std::vector conditions{condition("FinalBlowLowHealth", "0.5"), condition("FinalBlowHighHealth", "0.5"),
                                 condition("FinalBlowWithGear")};
    playBoss(conditions);
    hitBoss(900, true);
    hitBoss(100, false);
    // The 900 dealt with gear do not count for the last star, since the blow that killed came
    // without it. The hero is at full health, which wins only the second star.
    EXPECT_EQ(outcome(), "FWF");

    playBoss(conditions);
    // This leaves 0.3 of his health, under the limit of 0.5, so the first two stars swap their
    // results.
    hitHero(0.7f);
    hitBoss(1000, true);
    EXPECT_EQ(outcome(), "WFW");
}

TEST_F(Stars, ForGearDamageAndSpeedAgainstABoss) {
    const std::vector conditions{condition("DealDamageWithGear", "0.25"), condition("DefeatBossInTime", "3")};
    playBoss(conditions);
    hitBoss(125, true);
    // The star asks for 0.25 of 1000, that is 250, so 125 is half of the way.
    EXPECT_EQ(star(0).getProgress(), 0.5f);
    hitBoss(125, true);
    runSeconds(3);
    hitBoss(750, false);
    EXPECT_EQ(outcome(), "WF");

    playBoss(conditions);
    hitBoss(1000, false);
    EXPECT_EQ(outcome(), "FW");

    playBoss(conditions);
    hitBoss(1000, true);
    // One blow both earns the star and kills the boss. Its damage has to count before the death
    // settles the star, or it would be marked as failed too.
    EXPECT_FALSE(star(0).getIsFailure());
    EXPECT_EQ(outcome(), "WW");

    // A limit below 0 never runs out.
    playBoss({condition("DefeatBossInTime", "-3")});
    runSeconds(4);
    EXPECT_GT(star(0).getProgress(), 1);
    hitBoss(1000, false);
    EXPECT_EQ(outcome(), "W");
}

TEST_F(Stars, OfTheCampaignCanAllBeWon) {
    const GalaxyCampaign& campaign = *hub().getCampaign();
    for (int planet = 1; planet <= campaign.GetTotalDefinedMissions(); ++planet) {
        SCOPED_TRACE(planet);
        std::set<std::string> kinds;
        for (const StarCondition& each : campaign.getDefinedMission(planet)->starConditionsList) {
            const std::string& kind = each.starConditionScript->name();
            kinds.insert(kind);
            // The prefix "De" takes in both DealDamageWithGear and DefeatBossInTime, which need a
            // boss as the final blow does.
            const bool needsBoss = kind.starts_with("FinalBlow") || kind.starts_with("De");
            EXPECT_TRUE(campaign.IsBossFight(planet) || !needsBoss) << kind;
            // The script is shared by all planets, so this star's own parameter has to be put in
            // before its description is read. An empty text shows that the parameter could not be
            // used.
            each.setStarConditionValue();
            EXPECT_FALSE(each.starConditionScript->getDescription().empty()) << kind;
            if (kind.starts_with("FinishWith") || kind.starts_with("Kills")) {
                // The first word of the parameter must be a key in the skills dictionary, or the
                // star could not be won.
                EXPECT_TRUE(hub().getSkills()->SkillsDictionary.contains(split(each.starConditionParam, ' ')[0]));
            }
        }
        // Three stars of different kinds keep a mission's stars from sharing one script and its
        // state.
        EXPECT_EQ(kinds.size(), 3u);
    }
}

}  // namespace
}  // namespace corvane
