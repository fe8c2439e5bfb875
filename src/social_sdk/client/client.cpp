#include "social_sdk/client/client.h"

#include <utility>

namespace social_sdk {
namespace {

std::shared_ptr<Client>& slot() {
    static auto current = std::make_shared<Client>();
    return current;
}

}  // namespace

const std::shared_ptr<Client>& client() { return slot(); }

// The requests still waiting fail, and every completion still to be delivered runs now, while the caller still knows
// its asks: a fresh client has none of them.
void replaceClient() {
    const std::shared_ptr<Client> old = slot();
    for (Client::Request& waiting : std::exchange(old->requests, {})) {
        waiting.work = nullptr;
        old->run(waiting);
    }
    old->outbox.close();
    old->connection.stop();
    slot() = std::make_shared<Client>();
}

void Client::request(Work work, std::function<void(bool)> finish) {
    requests.push_back({std::move(work), std::move(finish)});
}

void Client::cancelRequests() {
    for (Request& waiting : requests) waiting.work = nullptr;
}

void Client::tick(float seconds) {
    if (std::exchange(ticking, true)) return;

    // Requests go before the connection's steps, so that none runs as another account than it was made for.
    connection.listen();
    for (const Request& waiting : std::exchange(requests, {})) run(waiting);
    outbox.deliver();
    connection.advance(seconds);

    ticking = false;
}

void Client::run(const Request& waiting) {
    bool succeeded = false;
    if (requestsToFail > 0) {
        --requestsToFail;
    } else if (waiting.work) {
        connection.use([&](Server& server, int32_t me) { succeeded = waiting.work(server, me); });
    }
    outbox.log(ESCLogLevel::Asks, succeeded ? "A request succeeded" : "A request failed");
    outbox.postingCompletions = true;
    waiting.finish(succeeded);
    outbox.postingCompletions = false;
}

}  // namespace social_sdk
