#pragma once

#include <atomic>
#include <semaphore>

namespace tralalino {

// Wakes one sleeping thread without ever blocking the thread that wakes it, so that the audio
// callback may use it too. Wakings that come while one is pending merge into it; the woken
// thread looks at what there is to do after wacht returns, so none is missed.
class Wekker {
public:
    void wek() noexcept {
        // At most one release outstanding: the semaphore never counts past one.
        if (!gewekt_.exchange(true, std::memory_order_acq_rel))
            signaal_.release();
    }

    void wacht() {
        signaal_.acquire();
        gewekt_.exchange(false, std::memory_order_acq_rel);
    }

    // As wacht, but returns after `hoogstens` all the same.
    template <class Duur> void wacht(Duur hoogstens) {
        if (signaal_.try_acquire_for(hoogstens))
            gewekt_.exchange(false, std::memory_order_acq_rel);
    }

private:
    std::atomic<bool> gewekt_{false};
    std::binary_semaphore signaal_{0};
};

} // namespace tralalino
