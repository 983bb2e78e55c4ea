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
        if (!m_gewekt.exchange(true, std::memory_order_acq_rel))
            m_signaal.release();
    }

    void wacht() {
        m_signaal.acquire();
        m_gewekt.exchange(false, std::memory_order_acq_rel);
    }

    // As wacht, but returns after `hoogstens` all the same.
    template <class Duur> void wacht(Duur hoogstens) {
        if (m_signaal.try_acquire_for(hoogstens))
            m_gewekt.exchange(false, std::memory_order_acq_rel);
    }

private:
    std::atomic<bool> m_gewekt{false};
    std::binary_semaphore m_signaal{0};
};

} // namespace tralalino
