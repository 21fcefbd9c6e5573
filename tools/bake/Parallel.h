#pragma once

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace bake {

/// Calls work(0) to work(count - 1) on all cores. After a failure no more is begun, and the failure is thrown.
template <typename Work>
void inParallel(std::size_t count, const Work& work) {
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> failed = false;
    std::exception_ptr failure;
    const auto workOn = [&] {
        try {
            for (std::size_t index = next++; index < count && !failed; index = next++) work(index);
        } catch (...) {
            if (!failed.exchange(true)) failure = std::current_exception();
        }
    };

    std::vector<std::thread> workers(std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (std::thread& worker : workers) worker = std::thread(workOn);
    for (std::thread& worker : workers) worker.join();
    if (failure) std::rethrow_exception(failure);
}

} // namespace bake
