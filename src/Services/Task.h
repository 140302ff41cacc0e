// The completion of an asynchronous service call (services initialisation, sign-in, a fetch). It completes on a later
// frame, on the main thread; a timed sequence waits for it with `co_await services::finished(task);`.
// Called by: the remote-settings bootstrap.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/scene/Sequence.h"

namespace services {

class Task {
public:
    Task() : state_(std::make_shared<State>()) {}

    bool done() const { return state_->done; }
    bool failed() const { return state_->failed; }
    // Why it failed; empty when it did not.
    const std::string& error() const { return state_->error; }
    // Runs once it completes (at once when it already has).
    void then(std::function<void(const Task&)> f);

    // For the service that answers.
    void succeed() { finish(false, {}); }
    void fail(std::string why) { finish(true, std::move(why)); }

private:
    struct State {
        bool done = false;
        bool failed = false;
        std::string error;
        std::vector<std::function<void(const Task&)>> then;
    };
    void finish(bool failed, std::string why);
    std::shared_ptr<State> state_;
};

// Waits in a timed sequence until `task` has completed, successfully or not.
inline eng::Until finished(Task task) {
    return eng::until([task] { return task.done(); });
}

}  // namespace services
