#pragma once

#include <SDL.h>

#include <memory>

namespace engine {

template <auto Free>
struct FreeWith {
    void operator()(auto* object) const { Free(object); }
};

/// Owns something that SDL made.
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

/// Keeps one of SDL's subsystems going, if it can be started.
class Subsystem {
public:
    explicit Subsystem(Uint32 which) : flag(SDL_InitSubSystem(which) == 0 ? which : 0) {}
    ~Subsystem() { SDL_QuitSubSystem(flag); }
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    explicit operator bool() const { return flag != 0; }

private:
    Uint32 flag;
};

} // namespace engine
