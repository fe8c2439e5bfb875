#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/color.h"

namespace corvane {

struct Notification {
    int id = 0;
    std::int64_t delaySeconds = 0;
    std::string title;
    std::string message;
    std::string ticker;
    bool sound = false;
    bool vibrate = false;
    bool light = false;
    bool multiline = false;
    std::string customSound;
    /// Tints the game's own small icon.
    Color smallIconColor;
    std::string largeIcon;
    std::string group;
    std::string groupSummary;
    std::string channelId;
    std::string channelName;
};

/// The device's notifications, which come due whether or not the game is running.
class NotificationService {
public:
    static std::unique_ptr<NotificationService> create();
    virtual ~NotificationService() = default;

    /// Replaces a waiting one with the same id.
    virtual void send(const Notification& notification) = 0;
    virtual void cancelAll() = 0;
};

}  // namespace corvane
