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

Surface viewOf(Bitmap& bitmap) {
    return Surface(checked(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                              bitmap.width * 4, SDL_PIXELFORMAT_RGBA32)));
}

Bitmap toBitmap(const Surface& surface) {
    Bitmap bitmap(surface->w, surface->h);
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(surface.get(), nullptr, viewOf(bitmap).get(), nullptr) != 0) throw FileError(SDL_GetError());
    for (Rgba& pixel : bitmap.pixels) {
        if (pixel.a == 0)
            pixel = {};
        else if (pixel.a < 255)
            pixel = premultiplied({pixel.r, pixel.g, pixel.b}, pixel.a);
    }
    return bitmap;
}

class SdlImaging final : public Imaging {
public:
    SdlImaging() { TTF_Init(); }
    ~SdlImaging() override {
        fonts.clear();
        TTF_Quit();
    }

    Bitmap decode(const std::string& path) override { return toBitmap(Surface(checked(IMG_Load(path.c_str())))); }

    void writePng(const Bitmap& bitmap, const std::string& path) override {
        Bitmap straight = bitmap;
        for (Rgba& pixel : straight.pixels)
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
                if (pixel.a != 0) *channel = static_cast<std::uint8_t>(std::min(*channel * 255 / pixel.a, 255));

        // Closed by hand, because a full disk may show only then.
        SDL_RWops* file = checked(SDL_RWFromFile(path.c_str(), "wb"));
        const bool written = IMG_SavePNG_RW(viewOf(straight).get(), file, 0) == 0;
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
        const Surface text(TTF_RenderUTF8_Blended(open(fontPath, size), line.c_str(), {255, 255, 255, 255}));
        return text ? toBitmap(text) : Bitmap();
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
