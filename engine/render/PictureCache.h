#pragma once

#include "engine/render/Picture.h"
#include "engine/storage/Assets.h"

#include <unordered_map>
#include <vector>

namespace engine {

/// Makes each picture once for as long as anyone holds it.
class PictureCache {
public:
    PictureCache(Graphics& device, Imaging& codecs, Assets& folder, int pictureDensity);

    /// Never null: a missing or broken file gives a picture of no size.
    std::shared_ptr<const Picture> load(const std::string& name);

    /// Loads them all as `load` would, but decodes them side by side, which takes most of the time.
    void loadAll(const std::vector<std::string>& names);

    /// The measures of a picture that is loaded now, without its pixels: what a sprite holds while its scene is
    /// covered.
    std::shared_ptr<const Picture> unloaded(const std::string& name);

    /// One line of white text, `pixels` to the em.
    std::shared_ptr<const Picture> lettering(const std::string& font, int pixels, const std::string& line);

    /// A white disc with a soft edge.
    const Picture& disc() const { return whiteDisc; }

    /// Drops the cache's own hold. What a sprite still shows is found again, not decoded twice.
    void clear();

    /// Clears, and hands the memory back to the system. Too slow for a frame that also opens a screen.
    void releaseMemory();

    /// Hands what freed pictures leave back to the system, once the process has grown by more than a screen's worth
    /// (2 MB at single density) since it last did: the next screen's pictures fill used pages faster than fresh ones.
    void handBackFreedMemorySometimes();

private:
    void handBack();

    Graphics& graphics;
    Imaging& imaging;
    Assets& assets;
    int density;
    std::string subfolder; ///< Of the pictures at this density.
    Picture whiteDisc;
    std::unordered_map<std::string, std::weak_ptr<const Picture>> alive;
    std::unordered_map<std::string, std::shared_ptr<const Picture>> held;
    std::unordered_map<std::string, std::weak_ptr<const Picture>> measures;
    std::size_t residentAfterHandBack = 0; ///< Bytes.
};

} // namespace engine
