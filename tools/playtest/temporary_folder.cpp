/*
 * Makes a folder with a unique name among the system's temporary ones, and removes it at the end.
 */
#include "playtest/temporary_folder.h"

#include <cstdlib>
#include <string>

#include "platform/fault.h"

namespace thicket {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "thicket-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so the pattern is the folder's path
    // only after this call.
    if (mkdtemp(pattern.data()) == nullptr) throw FatalError("cannot make the folder " + pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports a failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace thicket
