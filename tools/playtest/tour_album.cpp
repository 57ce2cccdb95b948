/*
 * Writes each picture as a PNG named for its moment. The renderer is made at the first picture,
 * and made anew at the first one after a restart.
 */
#include "playtest/tour_album.h"

#include "platform/format.h"

namespace thicket {

void Album::Take(std::string_view moment) {
    if (_moments.contains(moment)) throw std::logic_error(Format("Two pictures are named {}", moment));
    Save(moment);
}

void Album::Retake(std::string_view moment) {
    Save(moment);
}

void Album::Save(std::string_view moment) {
    if (!_screenshots) _screenshots.emplace();
    _screenshots->Save(_folder / Format("{}.png", moment));
    // A set, so a picture that is taken again counts once.
    _moments.emplace(moment);
}

}  // namespace thicket
