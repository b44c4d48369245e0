#pragma once
// A folder of the current user's own, which no other local user can write: for
// the single-instance lock and socket and for the page index of the tools. In a
// folder others can write (the shared temporary folder) another user could take
// such a name first, or put a link there.
#include <filesystem>
#include <optional>

namespace orvendo::common {

// On POSIX the first of these that passes ordner_ist_eigen (created with mode
// 0700 when missing): $XDG_RUNTIME_DIR/orvendo, <temporary folder>/orvendo-<uid>,
// $XDG_CACHE_HOME (else ~/.cache)/orvendo. On Windows the temporary folder, which
// is the user's own there, + "Orvendo". Nothing when none will do.
std::optional<std::filesystem::path> eigener_ordner();

// True when `ordner` is a folder itself (not a link), owned by this user, with no
// rights for group and others, in a parent that others cannot write or that keeps
// each name to its owner (the sticky bit of /tmp).
bool ordner_ist_eigen(const std::filesystem::path& ordner);

}  // namespace orvendo::common
