/*
 * Copies of a task share one state, so finishing any copy runs the callbacks added through all.
 */
#include "Services/Task.h"

namespace services {

void Task::then(std::function<void(const Task&)> f) {
    if (state_->done)
        f(*this);
    else
        state_->then.push_back(std::move(f));
}

void Task::finish(bool failed, std::string why) {
    // The first outcome stands; later ones are ignored.
    if (state_->done) return;
    state_->done = true;
    state_->failed = failed;
    state_->error = std::move(why);
    auto waiting = std::move(state_->then);
    state_->then.clear();
    for (auto& f : waiting) f(*this);
}

}  // namespace services
