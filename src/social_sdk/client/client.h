#pragma once

#include <functional>
#include <memory>
#include <tuple>

#include "social_sdk/client/connection.h"

namespace social_sdk {

class Client;
const std::shared_ptr<Client>& client();

/// What every request carries.
struct AskTag {
    uint32_t id = 0;
    std::string label;
};

/// Everything the library remembers between `CleanUp`s, apart from the records that the application holds.
class Client {
public:
    /// Runs on the server for the account that is checked in. False is a refusal.
    using Work = std::function<bool(Server&, int32_t me)>;

    /// Queues a request for the next tick. `finish` is then called exactly once: with false if the player is not
    /// checked in, the connection is lost or `work` refuses.
    void request(Work work, std::function<void(bool succeeded)> finish);

    /// Queues a request whose `work(server, me, results&...)` fills in what `done` is then given.
    template <class... Results, class Delegate, class Fill>
    void ask(AskTag tag, Delegate done, Fill work) {
        const auto results = std::make_shared<std::tuple<Results...>>();
        request(
            [=](Server& server, int32_t me) {
                return std::apply([&](Results&... each) { return work(server, me, each...); }, *results);
            },
            [=](bool succeeded) {
                std::apply(
                    [&](Results&... each) {
                        client()->outbox.post(done, tag.id, tag.label, std::move(each)..., succeeded);
                    },
                    *results);
            });
    }

    /// The waiting requests fail without reaching the server.
    void cancelRequests();
    void tick(float seconds);

    Host host;
    Outbox outbox;
    Connection connection{host, outbox};
    std::vector<std::string> lastFetchedMessages;  ///< Their ids: all that `DeleteMessages` may remove.
    int requestsToFail = 0;                        ///< Set by the operator.

private:
    struct Request {
        Work work;
        std::function<void(bool)> finish;
    };

    void run(const Request& request);

    friend void replaceClient();
    std::vector<Request> requests;
    bool ticking = false;
};

/// Shared, so that a tick can keep its client alive when a callback cleans the library up.
const std::shared_ptr<Client>& client();
/// A fresh client. The old one's requests that are not finished fail first, and their completions run at once.
void replaceClient();

}  // namespace social_sdk
