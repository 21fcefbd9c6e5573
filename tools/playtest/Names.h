#pragma once

#include <map>
#include <string>

namespace playtest {

/// What `open` knows: the `SceneManager` operations, without their "On".
const std::map<std::string, void (*)()>& screensByName();

/// What `set` knows: the int progress globals.
const std::map<std::string, int*>& globalsByName();

} // namespace playtest
