#include "backend/asks/social_asks.h"

#include "backend/asks/completion.h"

namespace corvane {

using namespace native;

namespace {

constexpr auto kMessagesSent =
    complete<SendMessagesBaseAsk, "Callback_OnSendMessageComplete", &SendMessagesBaseAsk::Result_Succeded>;

}  // namespace

void AddFriendsAsk::OnExecutionStart() {
    const auto done = complete<AddFriendsAsk, "Callback_OnAddFriendsComplete", &AddFriendsAsk::Result_Friends,
                               &AddFriendsAsk::Result_Succeded>;
    NativeFriendsFunctions::AddFriends(AskID(), Label, done, AccountIDs, countOf(AccountIDs), Networks);
}

void RemoveFriendsAsk::OnExecutionStart() {
    const auto done =
        complete<RemoveFriendsAsk, "Callback_OnRemoveFriendsComplete", &RemoveFriendsAsk::Result_Succeded>;
    NativeFriendsFunctions::RemoveFriends(AskID(), Label, done, AccountIDs, countOf(AccountIDs));
}

void GetFriendsAsk::OnExecutionStart() {
    const auto done = complete<GetFriendsAsk, "Callback_OnGetFriendsComplete", &GetFriendsAsk::Result_Friends,
                               &GetFriendsAsk::Result_Succeded>;
    NativeFriendsFunctions::GetFriends(AskID(), Label, done);
}

void SendMessagesToFriends::OnExecutionStart() {
    NativeMessageFunctions::SendMessagesToFriends(AskID(), Label, kMessagesSent, Messages);
}

void SendMessagesToMany::OnExecutionStart() {
    NativeMessageFunctions::SendMessages(AskID(), AccountIDs, countOf(AccountIDs), Label, kMessagesSent, Messages);
}

void GetMessagesAsk::OnExecutionStart() {
    const auto done = complete<GetMessagesAsk, "Callback_OnGetMessagesComplete", &GetMessagesAsk::Result_Messages,
                               &GetMessagesAsk::Result_Succeded>;
    NativeMessageFunctions::GetMessages(AskID(), Label, done);
}

void DeleteMessagesAsk::OnExecutionStart() {
    const auto done =
        complete<DeleteMessagesAsk, "Callback_OnDeleteMessagesComplete", &DeleteMessagesAsk::Result_Succeded>;
    NativeMessageFunctions::DeleteMessages(AskID(), Label, done);
}

}  // namespace corvane
