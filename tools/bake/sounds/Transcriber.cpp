/*
 * Has Festival turn the announced phrases into phones in a single run. The phrases are the keys of
 * a sorted map; the script asks for them in that order, and the output is read back in the same
 * order. A failed or shortened run leaves phrases without phones, and phonesOf reports those when
 * they are asked for.
 */
#include "tools/bake/sounds/Transcriber.h"

#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <memory>
#include <sstream>

namespace bake::sounds {
namespace {

/// Prints a line "start end label" for each phone, and an empty line after the phrase.
constexpr const char* Prelude = R"scheme(
(voice_cmu_us_slt_arctic_hts)
(define (transcribe utterance)
  (mapcar (lambda (stage) (stage utterance))
          (list Initialize Text Token_POS Token POS Phrasify Word Pauses Intonation PostLex Duration))
  (mapcar (lambda (phone) (format t "%s" (hts_feats_output_string phone)))
          (utt.relation.items utterance 'Segment))
  (format t "\n"))
)scheme";

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

/// What the script prints, up to its first error.
std::string runFestival(const std::string& script) {
    const File input(std::tmpfile(), std::fclose);
    // Flushed because Festival reads the file itself, not this process's buffer.
    if (!input || std::fputs(script.c_str(), input.get()) < 0 || std::fflush(input.get()) != 0) return {};

    const std::string command = "festival --heap 1000000 --batch /dev/fd/" + std::to_string(fileno(input.get()));
    // Declared after the input, so it is closed first: pclose waits for Festival while the script
    // is still open.
    const File pipe(popen(command.c_str(), "re"), pclose);
    std::string output;
    for (char buffer[4096]; pipe && std::fgets(buffer, sizeof buffer, pipe.get());) output += buffer;
    return output;
}

} // namespace

std::string Phone::name() const {
    // The phone stands between the first "-" and the next "+": "x^pau-f+ao=r" gives "f".
    const auto first = label.find('-') + 1;
    return label.substr(first, label.find('+') - first);
}

const std::vector<Phone>& Transcriber::phonesOf(const std::string& phrase) {
    // Other threads wait here until the transcripts are filled; after that they are only read.
    std::call_once(transcribed, [this] { transcribeAll(); });
    const std::vector<Phone>& phones = transcripts.at(phrase);
    if (std::ranges::none_of(phones, &Phone::isVowel))
        throw std::runtime_error("festival found nothing to say in \"" + phrase + "\"");
    return phones;
}

void Transcriber::transcribeAll() {
    std::ostringstream script;
    script << Prelude;
    for (const auto& [phrase, phones] : transcripts)
        script << "(transcribe (Utterance Text " << std::quoted(phrase) << "))\n";

    std::istringstream output(runFestival(script.str()));
    // An empty line ends a phrase. Of "start end label" only the text after the last space is
    // kept.
    for (auto& [phrase, phones] : transcripts)
        for (std::string line; std::getline(output, line) && !line.empty();)
            phones.push_back({line.substr(line.rfind(' ') + 1)});
}

} // namespace bake::sounds
