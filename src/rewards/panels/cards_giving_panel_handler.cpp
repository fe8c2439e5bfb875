/*
 * Runs one showing from a gathered list to the payout. AddSkillCard fills SkillsToGive before Show
 * copies it, index for index, into card views made once in onCreate. Show then starts
 * ShowAllElements, which times the entrance and leaves single items to further delayed routines.
 * The isOwed flag, set by Show, joins the ways out: whichever of Continue, disabling or quitting
 * comes first clears it and pays the currency. Disabling also empties the list and the amounts, so
 * they must be handed over anew before another Show.
 */
#include "rewards/panels/cards_giving_panel_handler.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/scene/describe.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "rewards/trophies/trophy.h"
#include "shell/audio/audio_manager.h"
#include "shell/localization/localizer.h"
#include "skills/cards/skill_card_handler.h"
#include "skills/catalogue/skill.h"
#include "state/game_data.h"
#include "state/wait_utils.h"

namespace corvane {
namespace {

constexpr std::string_view kCurrencySource = "TrophyReward";
constexpr int kGridColumns = 4;
constexpr float kBackgroundAlpha = 0.75f;
constexpr float kFadeSeconds = 0.75f;
constexpr float kPauseAfterFade = 0.7f;
constexpr float kHeaderPunch = 2.5f;
constexpr TweenTiming kHeaderEntrance{.seconds = 0.45f, .ease = Ease::Spring};
constexpr float kPauseAfterHeader = 0.5f;
constexpr TweenTiming kFlagMove{.seconds = 0.75f, .ease = Ease::OutCubic};
constexpr float kPauseAfterFlag = 0.5f;
constexpr float kPauseBeforeContinue = 1;

/// For a colour tag: red, green, blue and alpha, two hexadecimal digits each.
std::string colourTagOf(Color colour) {
    const auto bytes = colour.toBytes();
    // Pads to two digits, so opaque red gives FF0000FF and a red of 10 starts with 0A.
    return formatText("{0:X2}{1:X2}{2:X2}{3:X2}", bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace

void CardsGivingPanelHandler::describe(Type<CardsGivingPanelHandler>& type) {
    DESCRIBE_FIELDS(type, TokensGridLayoutGroup, CardsGrid, SkillCardPrefab, CurrencyObject, CurrencyText,
                    BonusGemsParent, BonusGemsAmountText, ContinueButton, RewardInformation, TrophyEmblem, TrophyIcon,
                    HeaderUpText, headerFlag, FadeBackground, animationDelay);
    DESCRIBE_METHODS(type, OnContinueClicked);
}

void CardsGivingPanelHandler::onCreate() {
    // One hidden view stands ready for every skill that a round can hold, so Show can use a card's
    // index for its view as well.
    for (int i = 0; i < kMostSkills; ++i) {
        SkillCardHandlers.push_back(instantiate(SkillCardPrefab, CardsGrid));
        SkillCardHandlers.back()->object().setActive(false);
    }
    CurrencyObject->makeLastSibling();
    // Both places are read before a showing moves anything, because ShowAllElements later moves
    // back to them.
    initialInfoPosition = headerFlag->localPosition();
    _gemsPlace = BonusGemsParent->find<UiRect>()->anchoredPosition();
}

void CardsGivingPanelHandler::AddSkillCard(const AssetRef<Skill>& skill, int amount) {
    // Merging keeps one view per skill: 5 and then 3 of the same skill become one card of 8, while
    // each call adds its own tokens below. The limit matches the views made in onCreate.
    const auto given = std::ranges::find(SkillsToGive, skill, &ChestContents::Card::skill);
    if (given != SkillsToGive.end()) {
        given->amount += amount;
    } else if (std::ssize(SkillsToGive) < kMostSkills) {
        SkillsToGive.push_back({skill, amount});
    } else {
        return;
    }
    GameData::Instance()->addTokens(skill->Id, amount);
}

void CardsGivingPanelHandler::Show(const AssetRef<Trophy>& trophy) {
    // Opens the claim that OnContinue settles. From here on, hiding the panel pays it too.
    isOwed = true;
    object().setActive(true);
    GameData::Instance()->disableAndroidBackButton();
    TokensGridLayoutGroup->setEnabled(true);
    ContinueButton->setActive(false);
    CardEffects::readyToBringIn(*CurrencyObject, false);
    BonusGemsParent->setActive(false);
    // Also the boundary between cards and coins in delayedAppearAnimation.
    displayedCardsAmount = static_cast<int>(SkillsToGive.size());

    const TrophyTier& tier = *trophy->Tier;
    TrophyEmblem->sprite = tier.ClaimedEmblemSprite;
    TrophyIcon->sprite = trophy->Icon;
    // The inner formatting builds the key: a NameId of GOLD gives GOLD_TIER_REWARD. The outer one
    // puts the tier's colour into the text found under that key.
    RewardInformation->setText(
        formatText(Localizer::text(formatText("{0}_TIER_REWARD", tier.NameId)), colourTagOf(tier.TextColor)));

    TokensGridLayoutGroup->setColumns(kGridColumns);
    for (int i = 0; i < displayedCardsAmount; ++i) {
        SkillCardHandler& view = *SkillCardHandlers[i];
        CardEffects::readyToBringIn(view.object(), false);
        view.SetMultipleAmount(SkillsToGive[i].amount);
        view.setSkill(SkillsToGive[i].skill);
        view.Refresh();
        view.object().setActive(true);
    }
    if (CoinsAmount > 0) CardEffects::readyToBringIn(*CurrencyObject, true);
    GameData::Instance()->SendSkillStatusEvent();
    start(ShowAllElements());
}

Routine CardsGivingPanelHandler::ShowAllElements() {
    // Going off first makes going on a real change, even when an earlier showing left the header
    // active.
    HeaderUpText->object().setActive(false);
    HeaderUpText->object().setActive(true);
    // Ends a fade that may still run from an earlier showing and would write its own alpha over
    // this one's.
    tween(this).stop();
    updateFadeColor(0);
    tween(this).value(0, kBackgroundAlpha, {this, &CardsGivingPanelHandler::updateFadeColor}).seconds(kFadeSeconds);
    AudioManager::Instance()->playSound(SoundIds::SOUND_BOSS_RESULTS_PANEL_SHOW);
    co_await seconds(kPauseAfterFade);

    AudioManager::Instance()->playSound(SoundIds::SOUND_BOSS_RESULTS_PANEL_STAR_2);
    tween(HeaderUpText).scaleFrom(kHeaderPunch).local().timing(kHeaderEntrance);
    co_await seconds(kPauseAfterHeader);

    tween(headerFlag).moveTo(initialInfoPosition).local().timing(kFlagMove);
    co_await seconds(kPauseAfterFlag);
    co_await endOfFrame();

    // The cards keep the places that the grid gave them while they fly in.
    TokensGridLayoutGroup->apply();
    TokensGridLayoutGroup->setEnabled(false);
    int item = 0;
    // Item n starts n times animationDelay from now: at 0.4 seconds the third card waits 0.8.
    // After the loop, item equals the number of cards, which gives the coins the next turn.
    for (; item < displayedCardsAmount; ++item)
        start(delayedAppearAnimation(SkillCardHandlers[item]->object(), item, animationDelay * item));
    if (CoinsAmount > 0) {
        CurrencyText->setText(formatText("x {0}", CoinsAmount));
        // An index past the last card makes delayedAppearAnimation bring in coins. After three
        // cards this is index 3, with a wait of 1.2 seconds.
        start(delayedAppearAnimation(CurrencyObject, item, animationDelay * item));
    }
    if (GemsAmount > 0) {
        // With nothing dealt the gems take the middle, so that the screen does not stand empty above them.
        UiRect& gems = *BonusGemsParent->find<UiRect>();
        // Undoes the lift of an earlier showing before deciding on a new one.
        gems.setAnchoredPosition(_gemsPlace);
        if (displayedCardsAmount == 0 && CoinsAmount <= 0) {
            // The lift is the gap between the two heights: with the grid at 100 and the gems at
            // -150, they rise by 250.
            const float toTheGrid = CardsGrid->localPosition().y - BonusGemsParent->localPosition().y;
            gems.setAnchoredPosition(_gemsPlace + Vec2{0, toTheGrid});
        }
        BonusGemsParent->setActive(true);
        BonusGemsAmountText->setText(std::to_string(GemsAmount));
    }
    // The coins do not advance item, so the button comes one second after they start: three cards
    // and coins give 0.4 * 3 + 1 = 2.2 seconds.
    start(delayedContinueButtonShow(animationDelay * item + kPauseBeforeContinue));
}

Routine CardsGivingPanelHandler::delayedAppearAnimation(Ref<SceneObject> target, int particlesIndex, float delay) {
    co_await seconds(delay);
    if (particlesIndex < displayedCardsAmount) {
        cardEffects.bringInCard(target, SkillsToGive.at(particlesIndex).skill->priceList());
    } else {
        cardEffects.bringInCoins(target);
    }
}

Routine CardsGivingPanelHandler::delayedContinueButtonShow(float delay) {
    co_await seconds(delay);
    ContinueButton->setActive(true);
}

void CardsGivingPanelHandler::updateFadeColor(float alpha) {
    FadeBackground->setColor(Color::black().withAlpha(alpha));
}

void CardsGivingPanelHandler::OnContinueClicked() {
    // Pays before closing. If Close then leads to onDisable, the second OnContinue finds nothing
    // owed.
    OnContinue();
    Close();
}

void CardsGivingPanelHandler::OnContinue() {
    // Reads and clears the claim in one step, before anything is paid, so that later calls from
    // onDisable or onAppQuit return here.
    if (!std::exchange(isOwed, false)) return;
    const Ref<GameData> hub = GameData::Instance();
    if (!hub) return;
    if (CoinsAmount > 0) hub->addCoins(CoinsAmount, kCurrencySource);
    if (GemsAmount > 0) hub->addGems(GemsAmount, kCurrencySource);
    hub->savePlayerData();
}

void CardsGivingPanelHandler::Close() {
    GameData::Instance()->setAndroidBackButtonAction(nullptr);
    object().setActive(false);
}

void CardsGivingPanelHandler::onDisable() {
    // Hidden without Continue, as when the scene goes: what the player was shown is still theirs.
    OnContinue();
    // Repeats what Close does, for the ways of hiding that do not pass through Close. The hub may
    // be gone by then, hence the check.
    if (const Ref<GameData> hub = GameData::Instance()) hub->setAndroidBackButtonAction(nullptr);
    DestroyUnusedCardEffects();
    SkillsToGive.clear();
    // Cleared after OnContinue, which reads both. Amounts left standing would be dealt again in
    // the next showing.
    CoinsAmount = GemsAmount = 0;
    for (const Ref<SkillCardHandler>& view : SkillCardHandlers) view->object().setActive(false);
}

}  // namespace corvane
