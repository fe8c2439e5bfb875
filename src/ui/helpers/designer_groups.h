#pragma once

#include <string>

#include "engine/scene/component.h"

namespace corvane {

class Chests3DHandler;
class Currency3DHandler;
class Image;
class LiveEventChestSwitchHandler;
class Skills3DPreviewManager;
class Text;

/// The 3D showcases of a menu, gathered in one place for designers.
class Groups3DObjects : public Component {
public:
    static void describe(Type<Groups3DObjects>& type);

    Ref<Skills3DPreviewManager> Skills;
    Ref<Currency3DHandler> Currencies;
    Ref<Chests3DHandler> Chests;
    Ref<LiveEventChestSwitchHandler> HordeChests;
    Ref<SceneObject> Shop;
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
