/*
 * Loads pictures by name and letterings by font, size and text, so that those who ask for the same
 * one share it. `alive` and `measures` only watch pictures, while `held` keeps the loaded ones
 * until `clear`. `loadAll` decodes on helper threads and uploads on the calling one. Memory that
 * was freed is handed back to the system on request, or once the process has grown enough since
 * the last time.
 */
#include "engine/render/PictureCache.h"

#include <glm/geometric.hpp>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_set>

namespace engine {
namespace {

Bitmap discBitmap() {
    constexpr int Diameter = 64;
    constexpr float Radius = Diameter / 2.0f;
    Bitmap bitmap = Bitmap::blank(Diameter, Diameter);
    for (int row = 0; row < Diameter; ++row)
        for (int x = 0; x < Diameter; ++x) {
            // The distance from the pixel's centre to the rim. `premultiplied` clamps it, which
            // leaves a soft edge about one pixel wide: at column 63, row 32 it is 0.496, so the
            // opacity is 126.
            const float inside = Radius - glm::length(Vec2(x, row) + 0.5f - Radius);
            bitmap.at(x, row) = premultiplied(White, static_cast<int>(inside * 255));
        }
    return bitmap;
}

template <class Fill>
std::shared_ptr<const Picture> findOrMake(std::weak_ptr<const Picture>& known, Fill fill) {
    if (auto picture = known.lock()) return picture;
    auto picture = std::make_shared<Picture>();
    fill(*picture);
    // Set only after `fill` has succeeded, so if it throws, the next call tries again.
    known = picture;
    return picture;
}

/// Each thread keeps an allocator arena of its own, with what was freed in it last. Four decode about as fast as more.
constexpr std::size_t DecodingThreads = 4;

/// Calls `work` once with each index below `count` on other threads, and `then` with each index on this one, as soon
/// as its work is done.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work,
                const std::function<void(std::size_t)>& then) {
    std::atomic<std::size_t> next = 0;
    std::mutex guard;
    std::condition_variable finished;
    std::deque<std::size_t> done;
    const auto share = [&] {
        // The atomic increment gives each index to one thread. An exception from `work` would end
        // the program, so `work` must catch its own.
        for (std::size_t index = next++; index < count; index = next++) {
            work(index);
            const std::scoped_lock lock(guard);
            done.push_back(index);
            finished.notify_one();
        }
    };
    const std::size_t helpers = std::min(DecodingThreads, count);
    // Declared last and so joined first, while the queue and the lock that the threads use still
    // exist. If `then` throws, the helpers still work through the remaining indices before this
    // returns.
    std::vector<std::jthread> threads;
    for (std::size_t i = 0; i < helpers; ++i) threads.emplace_back(share);
    for (std::size_t handed = 0; handed < count; ++handed) {
        std::unique_lock lock(guard);
        finished.wait(lock, [&] { return !done.empty(); });
        const std::size_t index = done.front();
        done.pop_front();
        // Lets the helpers report more results while `then` runs.
        lock.unlock();
        then(index);
    }
}

std::size_t residentBytes() {
    std::size_t size = 0;
    std::size_t resident = 0;
    // The second number is the resident size in pages. If the file cannot be read, both stay 0,
    // and so does the result.
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

} // namespace

PictureCache::PictureCache(Graphics& device, Imaging& codecs, Assets& folder, int pictureDensity)
    : graphics(device), imaging(codecs), assets(folder), density(pictureDensity),
      subfolder(std::to_string(pictureDensity) + "x/"), whiteDisc(Picture::from(device, discBitmap(), 1)) {}

std::shared_ptr<const Picture> PictureCache::load(const std::string& name) {
    return held[name] = findOrMake(alive[name], [&](Picture& picture) {
               const auto decode = [&](const std::string& path) {
                   picture = Picture::from(graphics, imaging.decode(path), static_cast<float>(density));
               };
               assets.open(name, decode, subfolder);
           });
}

void PictureCache::loadAll(const std::vector<std::string>& names) {
    struct Job {
        std::string name;
        std::string path;
        Picture::Unsent unsent;
        std::exception_ptr failure; ///< Reported here, as `load` would.
    };
    std::vector<Job> jobs;
    std::unordered_set<std::string> asked;
    for (const std::string& name : names) {
        // A name that was asked for twice gets one job.
        if (!asked.insert(name).second) continue;
        // Only notes the path. The decoding waits until the list of jobs is complete.
        const auto queue = [&](const std::string& path) { jobs.push_back({name, path}); };
        if (const auto picture = alive[name].lock())
            held[name] = picture;
        else
            assets.open(name, queue, subfolder);
    }

    const auto decode = [&](std::size_t index) {
        // The vector no longer grows once the helpers run, so this reference stays valid. Each job
        // belongs to one helper, and then to the calling thread.
        Job& job = jobs[index];
        try {
            job.unsent = Picture::prepare(imaging.decode(job.path), static_cast<float>(density));
        } catch (...) {
            job.failure = std::current_exception();
        }
    };
    const auto send = [&](std::size_t index) {
        Job& job = jobs[index];
        held[job.name] = findOrMake(alive[job.name], [&](Picture& picture) {
            const auto upload = [&](const std::string&) {
                // Thrown inside `assets.open`, where the decoding in `load` would throw.
                if (job.failure) std::rethrow_exception(job.failure);
                picture = Picture::send(graphics, std::move(job.unsent));
            };
            assets.open(job.name, upload, subfolder);
        });
    };
    inParallel(jobs.size(), decode, send);
}

std::shared_ptr<const Picture> PictureCache::unloaded(const std::string& name) {
    return findOrMake(measures[name], [&](Picture& outline) {
        // If the picture is not alive, the outline keeps its default measures, with a size of
        // zero.
        if (const auto picture = alive[name].lock()) outline = picture->withoutPixels();
    });
}

std::shared_ptr<const Picture> PictureCache::lettering(const std::string& font, int pixels, const std::string& line) {
    // The line breaks keep the parts of the key apart. Without them, size 1 with the text "2x" and
    // size 12 with "x" would share a picture. The result is not put in `held`, so it lives only as
    // long as somebody uses it.
    return findOrMake(alive[font + '\n' + std::to_string(pixels) + '\n' + line], [&](Picture& picture) {
        assets.open(font, [&](const std::string& path) {
            picture = Picture::from(graphics, imaging.typeset(path, pixels, line), 1);
        });
    });
}

void PictureCache::clear() {
    // Must come first: pictures that only `held` kept expire here, and then their entries can go.
    held.clear();
    for (auto* known : {&alive, &measures})
        std::erase_if(*known, [](const auto& entry) { return entry.second.expired(); });
}

void PictureCache::releaseMemory() {
    clear();
    handBack();
}

void PictureCache::handBackFreedMemorySometimes() {
    // 2 MiB at density 1, and 8 MiB at density 2, as the pixels grow with its square.
    const auto screenOfPictures = (std::size_t{2} << 20) * static_cast<std::size_t>(density * density);
    if (residentBytes() > residentAfterHandBack + screenOfPictures) handBack();
}

// Freed pixels lie between small things that live on, so the allocator would keep their pages.
void PictureCache::handBack() {
    malloc_trim(0);
    // Measured after trimming, so that the next hand-back waits for new growth.
    residentAfterHandBack = residentBytes();
}

} // namespace engine
