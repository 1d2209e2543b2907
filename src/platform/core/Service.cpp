/*
 * Stacks shutdown callbacks and runs them in reverse order.
 */
#include "platform/core/Service.h"

#include <vector>

namespace {
constinit std::vector<std::function<void()>> endings;
}

void Services::OnShutdown(std::function<void()> end) { endings.push_back(std::move(end)); }

void Services::EndAll() {
    while (!endings.empty()) {
        // Taken off the list before it runs, so an ending may itself register another, which then
        // runs next.
        const auto end = std::move(endings.back());
        endings.pop_back();
        end();
    }
}
