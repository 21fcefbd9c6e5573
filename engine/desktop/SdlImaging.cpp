#include "engine/desktop/SdlImaging.h"

#include "engine/desktop/Sdl.h"
#include "engine/storage/Assets.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <utility>

namespace engine {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

template <class Pointer>
Pointer checked(Pointer result) {
    if (!result) throw FileError(SDL_GetError());
    return result;
}

/// Works in place where it can: fresh memory costs more than decoding does.
Bitmap toBitmap(Surface surface) {
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(checked(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0)));
    const std::shared_ptr<SDL_Surface> owner = std::move(surface);
    Bitmap bitmap{owner->w, owner->h, owner->pitch / 4, {owner, static_cast<Rgba*>(owner->pixels)}};
    for (int y = 0; y < bitmap.height; ++y)
        for (Rgba& pixel : bitmap.row(y))
            if (pixel.a < 255 && pixel != Rgba{}) pixel = premultiplied({pixel.r, pixel.g, pixel.b}, pixel.a);
    return bitmap;
}

Surface toSurface(const Bitmap& bitmap) {
    const auto straight = [](Rgba pixel) {
        const auto full = [&](int channel) {
            return static_cast<std::uint8_t>(std::min(channel * 255 / std::max<int>(pixel.a, 1), 255));
        };
        return Rgba{full(pixel.r), full(pixel.g), full(pixel.b), pixel.a};
    };
    Surface surface(
        checked(SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 32, SDL_PIXELFORMAT_RGBA32)));
    for (int y = 0; y < bitmap.height; ++y)
        std::ranges::transform(bitmap.row(y), static_cast<Rgba*>(surface->pixels) + y * surface->pitch / 4, straight);
    return surface;
}

class SdlImaging final : public Imaging {
public:
    // Started here rather than by the first picture, which may be decoded beside others.
    SdlImaging() {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        TTF_Init();
    }
    ~SdlImaging() override {
        fonts.clear();
        TTF_Quit();
        IMG_Quit();
    }

    Bitmap decode(const std::string& path) override {
        // SDL keeps the last error of each thread, and frees it only for the threads that it started itself.
        thread_local const struct ErrorsOfThisThread {
            ~ErrorsOfThisThread() { SDL_TLSCleanup(); }
        } forgottenAtItsEnd;
        return toBitmap(Surface(checked(IMG_Load(path.c_str()))));
    }

    void writePng(const Bitmap& bitmap, const std::string& path) override {
        const Surface surface = toSurface(bitmap);

        // Closed by hand, because a full disk may show only then.
        SDL_RWops* file = checked(SDL_RWFromFile(path.c_str(), "wb"));
        const bool written = IMG_SavePNG_RW(surface.get(), file, 0) == 0;
        if (SDL_RWclose(file) != 0 || !written) throw FileError(SDL_GetError());
    }

    Vec2 measure(const std::string& fontPath, float size, const std::string& line) override {
        constexpr int FineSize = 512; // Large enough for whole pixels not to matter.
        TTF_Font* font = open(fontPath, FineSize);
        int width = 0;
        if (TTF_SizeUTF8(font, line.c_str(), &width, nullptr) != 0) throw FileError(SDL_GetError());
        return Vec2(width, TTF_FontHeight(font)) * (size / FineSize);
    }

    Bitmap typeset(const std::string& fontPath, int size, const std::string& line) override {
        // A line of no width is no fault of the font's.
        Surface text(TTF_RenderUTF8_Blended(open(fontPath, size), line.c_str(), {255, 255, 255, 255}));
        return text ? toBitmap(std::move(text)) : Bitmap();
    }

private:
    struct OpenFont {
        Owned<TTF_Font, TTF_CloseFont> face;
        int size = 0;
    };

    TTF_Font* open(const std::string& path, int size) {
        OpenFont& font = fonts[path];
        if (!font.face) {
            font.face.reset(checked(TTF_OpenFont(path.c_str(), size)));
            TTF_SetFontHinting(font.face.get(), TTF_HINTING_NONE); // So that widths scale with the size.
        }
        if (std::exchange(font.size, size) != size) TTF_SetFontSize(font.face.get(), size);
        return font.face.get();
    }

    std::map<std::string, OpenFont> fonts;
};

} // namespace

std::unique_ptr<Imaging> makeSdlImaging() { return std::make_unique<SdlImaging>(); }

} // namespace engine
