#pragma once

#include <string>

#include "engine/scene/component.h"

namespace corvane {

class Image;
class LiveEventChestSwitchHandler;
class Text;

/// The 3D showcases of a menu, gathered in one place for designers.
class Groups3DObjects : public Component {
public:
    static void describe(Type<Groups3DObjects>& type);

    // TODO(leaderboards): hold the currency and chest showcases by their own classes once they exist.
    Ref<SceneObject> Skills, Currencies, Chests, Shop;
    Ref<LiveEventChestSwitchHandler> HordeChests;
};

/// A localisation key that an object carries for whoever describes its content.
class ContentInfo : public Component {
public:
    static void describe(Type<ContentInfo>& type);

    static Ref<ContentInfo> AddOrGet(Ref<SceneObject> object);

    std::string LocalizedFromId;
};

/// The parts of one row of a list of quest results.
class QuestResultItem : public Component {
public:
    static void describe(Type<QuestResultItem>& type);

    Ref<Text> baseName;
    Ref<Image> statusImage;
    Ref<Text> xpRewardText, coinRewardText;
};

}  // namespace corvane
