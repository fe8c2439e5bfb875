/*
 * Declares the friend and message requests, with their inputs and results as public fields. A
 * caller creates an ask, fills in the inputs and then starts it, since OnExecutionStart reads them
 * at that moment. When the answer arrives, the completion method stores the label, any payload and
 * the success flag. It calls MarkAsFinished last, because that call runs the listeners, which read
 * those results.
 */
#pragma once

#include "backend/client/ask.h"
#include "backend/records/message_record.h"
#include "backend/records/player_records.h"

namespace corvane {

/// Adds friends by account id and by network link, and answers with the whole list.
class AddFriendsAsk : public Ask {
public:
    std::string Label;
    std::vector<int> AccountIDs;
    DataArray<SCNetworkData> Networks;

    // False both before the answer and after a failure; IsFinished tells the two apart.
    bool Result_Succeded = false;
    DataArray<SCPlayerData> Result_Friends;

    void OnAddFriendsComplete(std::string label, DataArray<SCPlayerData> FriendsArray, bool Succeded) {
        Result_Label = std::move(label);
        Result_Friends = std::move(FriendsArray);
        Result_Succeded = Succeded;
        MarkAsFinished();
    }

private:
    void OnExecutionStart() override;
};

// Reports just success or failure. Unlike AddFriendsAsk it brings back no list, so a caller that
// shows the friends has to fetch them again with GetFriendsAsk.
class RemoveFriendsAsk : public Ask {
public:
    std::string Label;
    std::vector<int> AccountIDs;

    bool Result_Succeded = false;

    void OnRemoveFriendsComplete(std::string label, bool Succeded) {
        Result_Label = std::move(label);
        Result_Succeded = Succeded;
        MarkAsFinished();
    }

private:
    void OnExecutionStart() override;
};

class GetFriendsAsk : public Ask {
public:
    std::string Label;

    bool Result_Succeded = false;
    DataArray<SCPlayerData> Result_Friends;

    void OnGetFriendsComplete(std::string label, DataArray<SCPlayerData> FriendsArray, bool Succeded) {
        Result_Label = std::move(label);
        Result_Friends = std::move(FriendsArray);
        Result_Succeded = Succeded;
        MarkAsFinished();
    }

private:
    void OnExecutionStart() override;
};

// Holds the messages and the result for both ways of sending. The derived classes differ in who
// receives the messages.
class SendMessagesBaseAsk : public Ask {
public:
    // Appends one message, so several calls before the start send several messages in one request.
    // A durable message waits for its receiver and can be read with GetMessagesAsk.
    void AddMesage(const std::string& Topic, const std::string& Body, bool IsDurable) {
        SCMessage::AddMessageToArray(Messages, Topic, Body, IsDurable);
    }

    std::string Label;
    // Constructed up front, since AddMesage appends to this array.
    DataArray<SCMessage> Messages = SCMessage::ConstructArray();

    bool Result_Succeded = false;

    void OnSendMessagesComplete(std::string label, bool Succeded) {
        Result_Label = std::move(label);
        Result_Succeded = Succeded;
        MarkAsFinished();
    }
};

class SendMessagesToFriends : public SendMessagesBaseAsk {
    void OnExecutionStart() override;
};

class SendMessagesToMany : public SendMessagesBaseAsk {
public:
    // The receivers. The one Messages array is handed over for the whole list, so different texts
    // for different accounts need separate asks.
    std::vector<int> AccountIDs;

private:
    void OnExecutionStart() override;
};

/// Reads the durable messages that wait for the player, oldest first.
class GetMessagesAsk : public Ask {
public:
    std::string Label;

    bool Result_Succeded = false;
    DataArray<SCMessage> Result_Messages;

    // The parameter holds received messages; it is unrelated to the outgoing Messages of the
    // sending asks.
    void OnGetMessagesComplete(std::string label, DataArray<SCMessage> Messages, bool Succeded) {
        Result_Label = std::move(label);
        Result_Messages = std::move(Messages);
        Result_Succeded = Succeded;
        MarkAsFinished();
    }

private:
    void OnExecutionStart() override;
};

/// Deletes the messages of the last fetch, and no others.
class DeleteMessagesAsk : public Ask {
public:
    std::string Label;

    bool Result_Succeded = false;

    void OnDeleteMessagesComplete(std::string label, bool Succeded) {
        Result_Label = std::move(label);
        Result_Succeded = Succeded;
        MarkAsFinished();
    }

private:
    void OnExecutionStart() override;
};

}  // namespace corvane
