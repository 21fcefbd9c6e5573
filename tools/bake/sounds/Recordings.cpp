/*
 * Makes takes that read their audio only when called. A plain recording just remembers its path; a
 * catalogue is searched at once, so that a wrong title fails at its place in the script, and the
 * take keeps the offset found.
 */
#include "tools/bake/sounds/Recordings.h"

#include "tools/bake/sounds/AudioFile.h"

#include <cstdint>
#include <fstream>

namespace bake::sounds {
namespace {

constexpr std::uint32_t TableRowSize = 8;

// Reads the first four bytes of a row, lowest byte first: 10 02 00 00 in hexadecimal is offset
// 0x210. The row's size field is left unread.
std::uint32_t entryOffset(std::istream& catalogue, std::uint32_t row) {
    catalogue.seekg(row * TableRowSize);
    std::uint32_t offset = 0;
    for (int shift = 0; shift < 32; shift += 8) offset |= static_cast<std::uint32_t>(catalogue.get()) << shift;
    return offset & 0x7fffffff; // The top bit marks the format's version.
}

} // namespace

Take recording(const std::filesystem::path& file) {
    return [file] { return Clip::of(readAudio(file)); };
}

Take catalogueRecording(const std::filesystem::path& catalogue, const std::string& title, const Place& wantedAt) {
    std::ifstream in(catalogue, std::ios::binary);
    // The first sound follows the table directly, so its offset is also the table's size: 80 bytes
    // make 10 rows.
    const std::uint32_t rows = entryOffset(in, 0) / TableRowSize;
    // A stream that failed to open or to read ends the search, which then fails as for an unknown
    // title.
    for (std::uint32_t row = 0; row < rows && in; ++row) {
        in.seekg(entryOffset(in, row));
        // One byte gives the credit's length, and the WAV file begins right after the text.
        std::string credit(static_cast<std::uint8_t>(in.get()), '\0');
        in.read(credit.data(), std::ssize(credit));
        // With both quotes compared, "Bell" does not match "Bell tower". The first match wins.
        if (credit.starts_with('"' + title + '"'))
            return [catalogue, offset = std::size_t(in.tellg())] { return Clip::of(readAudio(catalogue, offset)); };
    }
    wantedAt.fail(catalogue.filename().string() + " has no sound called \"" + title + "\"");
}

} // namespace bake::sounds
