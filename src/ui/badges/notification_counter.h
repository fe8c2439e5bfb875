#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvane {

class NotificationHandler;
class Text;
class UiRect;

/// Counts the badges of a sideways list that lie beyond each edge of its view. The content's position is measured from
/// the view's left edge.
class NotificationCounter : public Component {
public:
    static void describe(Type<NotificationCounter>& type);

    /// Call it after showing, hiding or moving tiles.
    void RefreshNotificationOffsets();
    /// Scrolls the object "ShopScrollView" to the nearest badged tile beyond that edge.
    void CenteringOnNotification(bool isDirectionLeft);

private:
    void onCreate() override;
    void onUpdate() override;

    Ref<UiRect> Viewport, ScrollContent;
    /// From left to right, one badge for each tile.
    std::vector<Ref<NotificationHandler>> Notifications;
    std::vector<Ref<UiRect>> ShopTiles;
    Ref<SceneObject> LeftCounter, RightCounter;
    Ref<Text> LeftCounterText, RightCounterText;

    std::vector<float> notificationsOffsets;
    int leftPrevCount = -1, rightPrevCount = -1;
    std::size_t leftMostNotificationIndex = 0, rightMostNotificationIndex = 0;
};

/// A badge of a sideways list that sticks to the nearest edge of the view, with an arrow, while its tile is out of
/// sight.
class ScrollViewNotification : public Component {
public:
    static void describe(Type<ScrollViewNotification>& type);

    void animateNotification();

private:
    enum class Side { Left, InView, Right };

    void onStart() override;
    void onLateUpdate() override;
    void followTile();

    Ref<UiRect> ScrollViewContent;
    Ref<SceneObject> LeftArrow, RightArrow;
    /// How far inside the edge it sticks, and how far outside its tile must be for that.
    float offset = 70;
    float verticalPosition = -55;

    Vec3 initialPosition;
    /// What the badge is drawn for, and where on it.
    Ref<SceneObject> tile;
    Vec3 placeOnTile;
    Side previousDirection = Side::InView;
    Side currentDirection = Side::InView;
};

}  // namespace corvane
