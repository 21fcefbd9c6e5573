#pragma once

#include <functional>
#include <memory>
#include <string>

namespace playtest {

/// Stands where the Java VM would, so that the game's real bridge runs, and tells which methods it calls.
class RecordingHost {
public:
    explicit RecordingHost(std::function<void(const std::string& method)> onCall);
    ~RecordingHost();

private:
    struct Vm;
    std::unique_ptr<Vm> vm;
};

} // namespace playtest
