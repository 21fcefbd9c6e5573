#include "engine/render/PictureCache.h"

#include <glm/geometric.hpp>
#include <malloc.h>

namespace engine {
namespace {

Bitmap discBitmap() {
    constexpr int Diameter = 64;
    constexpr float Radius = Diameter / 2.0f;
    Bitmap bitmap = Bitmap::blank(Diameter, Diameter);
    for (int row = 0; row < Diameter; ++row)
        for (int x = 0; x < Diameter; ++x) {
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
    known = picture;
    return picture;
}

} // namespace

PictureCache::PictureCache(Graphics& device, Imaging& codecs, Assets& folder, int pictureDensity)
    : graphics(device), imaging(codecs), assets(folder), density(pictureDensity),
      whiteDisc(Picture::from(device, discBitmap(), 1)) {}

std::shared_ptr<const Picture> PictureCache::load(const std::string& name) {
    return held[name] = findOrMake(alive[name], [&](Picture& picture) {
               const auto decode = [&](const std::string& path) {
                   picture = Picture::from(graphics, imaging.decode(path), static_cast<float>(density));
               };
               assets.open(name, decode, std::to_string(density) + "x/");
           });
}

std::shared_ptr<const Picture> PictureCache::lettering(const std::string& font, int pixels, const std::string& line) {
    return findOrMake(alive[font + '\n' + std::to_string(pixels) + '\n' + line], [&](Picture& picture) {
        assets.open(font, [&](const std::string& path) {
            picture = Picture::from(graphics, imaging.typeset(path, pixels, line), 1);
        });
    });
}

void PictureCache::clear() {
    held.clear();
    std::erase_if(alive, [](const auto& entry) { return entry.second.expired(); });
}

void PictureCache::releaseMemory() {
    clear();
    malloc_trim(0); // Freed pixels lie between small things that live on, so the allocator would keep their pages.
}

} // namespace engine
