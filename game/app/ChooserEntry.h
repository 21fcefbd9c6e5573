#pragma once

namespace game {

inline constexpr int ChooserEntryCount = 20;

/// Stores what the activity behind that icon needs to know, and opens it. Entries are numbered from 1.
void openChooserEntry(int entry);

} // namespace game
