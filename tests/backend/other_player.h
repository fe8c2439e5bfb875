#pragma once

#include <string>

namespace corvane {

/// Another player who is checked in while the game runs, through a second copy of the library. One at a time; the
/// same name is the same install again.
class OtherPlayer {
public:
    OtherPlayer(const std::string& name, const std::string& backendFile);
    OtherPlayer(const OtherPlayer&) = delete;
    ~OtherPlayer();

    int accountId() const;
    /// Links the social-network id, taking it from whoever holds it.
    void takeLink(const std::string& id);
    void checkInWithLink(const std::string& id);
    void send(int recipient, const std::string& title, const std::string& body, bool isDurable);
    void setState(const std::string& state);
    /// Joins the tournament and sets a score on the board.
    void score(int tournament, int league, int board, int value);
    /// The bodies of the live messages that have arrived, joined by commas.
    std::string received();
};

}  // namespace corvane
