#pragma once

#include <functional>

/// Ends the services of an `Application`, the youngest first.
namespace Services {
void OnShutdown(std::function<void()> end);
void EndAll();
}  // namespace Services

/// The one `T` of the running `Application`, made on first use and ended after every scene object and asset is gone.
template <class T>
T& Service() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        Services::OnShutdown([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}
