#pragma once

#include <string>

#include "engine/scene/component.h"

namespace corvane {

class CanvasGroup;
class Image;
class Text;

/// "CHAPTER 3": the word in the player's language, a blank and the number.
std::string chapterTitle(int chapterNumber);

/// Says why a chapter is closed.
class LockedChapterInfo : public Component {
public:
    static void describe(Type<LockedChapterInfo>& type);

    /// Hides itself for a chapter that the player has reached.
    void SetChapter(int chapterNumber);

private:
    Ref<Text> LockedNeededStarsText;
    Ref<SceneObject> LockedStarsParent;
    Ref<Text> LockedDescriptionText;
};

/// Names the next chapter that wants more stars, and how many.
class NextLockedChapterUIHandler : public Component {
public:
    static void describe(Type<NextLockedChapterUIHandler>& type);

private:
    void onEnable() override;

    Ref<Text> ChapterLockedText;
    Ref<Text> StarsAmountText;
};

/// Answers a tap on a closed planet with the planet that is next, and fades.
class NextPlanetToPlayHint : public Component {
public:
    static void describe(Type<NextPlanetToPlayHint>& type);

    void Show();

private:
    void onDisable() override { hide(); }

    void setAlpha(float alpha);
    void hide();

    Ref<Text> HintText;
    Ref<corvane::CanvasGroup> CanvasGroup;
};

/// The parts of a marker on the map.
class MapIcon : public Component {
public:
    static void describe(Type<MapIcon>& type);

    Ref<Image> iconBg;
    Ref<Image> iconImg;
    Ref<Text> text;
};

}  // namespace corvane
