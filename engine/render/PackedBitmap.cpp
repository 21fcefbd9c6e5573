/*
 * Deflates a bitmap's rows into one zlib stream and inflates that into a new bitmap. Rows go in
 * without the gaps that a stride may leave, so the stream unpacks to exactly width * height
 * pixels.
 */
#include "engine/render/PackedBitmap.h"

#define ZLIB_CONST
#include <zlib.h>

#include <cassert>
#include <stdexcept>

namespace engine {
namespace {

/// Leaves room for more output as long as zlib has filled what it was given.
void growAsNeeded(z_stream& stream, std::vector<std::uint8_t>& out) {
    if (stream.avail_out > 0) return;
    const std::size_t used = out.size();
    // Resizing may move the bytes, so `next_out` is set anew. With 65536 bytes full, the vector
    // grows to 131072 and zlib goes on at offset 65536.
    out.resize(used * 2);
    stream.next_out = out.data() + used;
    stream.avail_out = static_cast<uInt>(out.size() - used);
}

} // namespace

PackedBitmap::PackedBitmap(const Bitmap& bitmap) : width(bitmap.width), height(bitmap.height) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, MAX_WBITS, MAX_MEM_LEVEL, Z_RLE) != Z_OK)
        throw std::bad_alloc();
    deflated.resize(64 * 1024);
    stream.next_out = deflated.data();
    stream.avail_out = static_cast<uInt>(deflated.size());
    for (int row = 0; row < height; ++row) {
        const std::span<const Rgba> line = bitmap.row(row);
        stream.next_in = reinterpret_cast<const Bytef*>(line.data());
        stream.avail_in = static_cast<uInt>(line.size_bytes());
        // Only the last row ends the stream. Its loop must repeat until `Z_STREAM_END`, even with
        // no input left, because pending output may not fit in one go.
        const int flush = row + 1 == height ? Z_FINISH : Z_NO_FLUSH;
        for (int result = Z_OK; result != Z_STREAM_END && (stream.avail_in > 0 || flush == Z_FINISH);) {
            growAsNeeded(stream, deflated);
            result = deflate(&stream, flush);
            assert(result != Z_STREAM_ERROR);
        }
    }
    deflated.resize(stream.total_out);
    deflated.shrink_to_fit();
    deflateEnd(&stream);
}

Bitmap PackedBitmap::unpacked() const {
    Bitmap bitmap = Bitmap::blank(width, height);
    // Widened before multiplying, so that the product is not computed in `int`.
    uLongf size = static_cast<uLongf>(width) * static_cast<uLongf>(height) * sizeof(Rgba);
    if (uncompress(reinterpret_cast<Bytef*>(bitmap.first.get()), &size, deflated.data(), deflated.size()) != Z_OK)
        throw std::logic_error("packed pixels are damaged");
    return bitmap;
}

} // namespace engine
