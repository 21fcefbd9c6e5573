#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace bake::sounds {

/// One speech sound with all that the voice wants to know of its context: "x^pau-f+ao=r@1_3/A:...".
struct Phone {
    std::string label;

    std::string name() const;
    bool isPause() const { return name() == "pau"; }
    bool isVowel() const { return name().find_first_of("aeiou") == 0; }
};

/// Turns English into phones. Festival is slow to start, so it gets all phrases at once, when the first is needed.
class Transcriber {
public:
    /// Every phrase is announced before any is asked for.
    void expect(const std::string& phrase) { transcripts.try_emplace(phrase); }

    /// May be called from any thread. Begins and ends with a pause.
    const std::vector<Phone>& phonesOf(const std::string& phrase);

private:
    void transcribeAll();

    std::map<std::string, std::vector<Phone>> transcripts;
    std::once_flag transcribed;
};

} // namespace bake::sounds
