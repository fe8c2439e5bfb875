/*
 * Starts the friend and message requests by passing each ask's inputs to the native library, with
 * a completion that names the member function for the answer. Account ids travel as an array plus
 * a separate count, while networks and messages are lent from the ask's own arrays. The answer is
 * stored by the methods in the header, which then finish the ask.
 */
#include "backend/asks/social_asks.h"

#include "backend/asks/completion.h"

namespace corvane {

using namespace native;

namespace {

// Both sending asks inherit this handler from SendMessagesBaseAsk, so one completion serves them.
constexpr auto kMessagesSent =
    completion<&SendMessagesBaseAsk::OnSendMessagesComplete, "Callback_OnSendMessageComplete">;

}  // namespace

void AddFriendsAsk::OnExecutionStart() {
    const auto done = completion<&AddFriendsAsk::OnAddFriendsComplete, "Callback_OnAddFriendsComplete">;
    // The count is taken from the same vector in the same call, so the two agree.
    NativeFriendsFunctions::AddFriends(AskID(), Label, done, AccountIDs, countOf(AccountIDs),
                                       Networks.lend("NetworkDataArray"));
}

void RemoveFriendsAsk::OnExecutionStart() {
    const auto done = completion<&RemoveFriendsAsk::OnRemoveFriendsComplete, "Callback_OnRemoveFriendsComplete">;
    NativeFriendsFunctions::RemoveFriends(AskID(), Label, done, AccountIDs, countOf(AccountIDs));
}

void GetFriendsAsk::OnExecutionStart() {
    const auto done = completion<&GetFriendsAsk::OnGetFriendsComplete, "Callback_OnGetFriendsComplete">;
    NativeFriendsFunctions::GetFriends(AskID(), Label, done);
}

void SendMessagesToFriends::OnExecutionStart() {
    NativeMessageFunctions::SendMessagesToFriends(AskID(), Label, kMessagesSent, Messages.lend("Messages"));
}

void SendMessagesToMany::OnExecutionStart() {
    // Unlike in the other calls here, the ids and their count come before the label.
    NativeMessageFunctions::SendMessages(AskID(), AccountIDs, countOf(AccountIDs), Label, kMessagesSent,
                                         Messages.lend("Messages"));
}

void GetMessagesAsk::OnExecutionStart() {
    const auto done = completion<&GetMessagesAsk::OnGetMessagesComplete, "Callback_OnGetMessagesComplete">;
    NativeMessageFunctions::GetMessages(AskID(), Label, done);
}

void DeleteMessagesAsk::OnExecutionStart() {
    const auto done = completion<&DeleteMessagesAsk::OnDeleteMessagesComplete, "Callback_OnDeleteMessagesComplete">;
    // No message ids are passed: the library goes by the last fetch, so a GetMessagesAsk has to
    // come first.
    NativeMessageFunctions::DeleteMessages(AskID(), Label, done);
}

}  // namespace corvane
