#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/event.h"
#include "engine/scene/routine.h"

namespace corvane {

/// One request to the backend. Make it with `SocialSDK::CreateAsk`, set its inputs and start it; then listen to
/// `OnFinished`, or `co_await *ask` in a routine. It always finishes, and says in its results whether it succeeded.
class Ask : public std::enable_shared_from_this<Ask> {
public:
    using AskFinishedHandler = Callback<Ask&>;

    Ask() : id(GenerateAskID()) {}
    Ask(const Ask&) = delete;
    virtual ~Ask() = default;

    uint32_t AskID() const { return id; }
    bool IsFinished() const { return finished; }

    Ask& StartExecution();
    /// Runs the handlers. One that throws is logged, and those after it do not run.
    void MarkAsFinished();

    /// Logs an error when the ask has not been started.
    bool keepWaiting() const;
    auto operator co_await() const {
        return until([ask = shared_from_this()] { return !ask->keepWaiting(); });
    }

    Event<Ask&> OnFinished;
    std::string Result_Label;

protected:
    /// Calls the library with the inputs.
    virtual void OnExecutionStart() = 0;

private:
    /// The first ask of a run has id 1.
    static uint32_t GenerateAskID();

    uint32_t id;
    bool StartedExecution = false;
    bool finished = false;
};

/// Keeps each ask from its making until its completion arrives.
class AskManager {
public:
    template <class T>
    std::shared_ptr<T> CreateAsk() {
        return AddAsk(std::make_shared<T>());
    }

    template <class T>
    std::shared_ptr<T> AddAsk(std::shared_ptr<T> NewAsk) {
        enter(NewAsk);
        return NewAsk;
    }

    /// None when there is no such ask, or when it is not a `T`; it is removed all the same.
    template <class T>
    std::shared_ptr<T> FindAndRemoveAskWithID(uint32_t AskID) {
        return std::dynamic_pointer_cast<T>(take(AskID));
    }

private:
    void enter(std::shared_ptr<Ask> ask);
    std::shared_ptr<Ask> take(uint32_t id);

    std::unordered_map<uint32_t, std::shared_ptr<Ask>> PendingAsks;
};

}  // namespace corvane
