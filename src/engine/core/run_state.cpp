#include "engine/core/run_state.h"

#include <vector>

namespace corvane {
namespace {

std::vector<void (*)()>& destroyers() {
    static std::vector<void (*)()> list;
    return list;
}

}  // namespace

void detail::onRunEnd(void (*destroy)()) { destroyers().push_back(destroy); }

void detail::endRun() {
    // A destructor may bring other state back into being, which then joins the list.
    while (!destroyers().empty()) {
        const auto destroy = destroyers().back();
        destroyers().pop_back();
        destroy();
    }
}

}  // namespace corvane
