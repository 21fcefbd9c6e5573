#pragma once

namespace game {

class CommanClass {
public:
    CommanClass() = delete;

    /// Praises the child: a spoken praise and a jingle by turns. The round goes on across screens and across runs.
    static void OnRandomSound();
};

} // namespace game
