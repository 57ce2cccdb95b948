/*
 * Indexes a scene's sprites by name once, on creation, and answers lookups from that index; before
 * creation every key gives null.
 */
#include "core/sprite_storage.h"

#include "platform/render/sprite.h"
#include "platform/services/log.h"

namespace thicket {

const Sprite* SpriteStorage::GetSpriteForKey(std::string_view key) const {
    const auto found = _spriteDictionary.find(key);
    return found == _spriteDictionary.end() ? nullptr : found->second;
}

void SpriteStorage::OnCreate() {
    for (std::size_t i = 0; i < _spriteList.size(); ++i) {
        const Sprite* sprite = _spriteList[i];
        // An empty slot costs only a log line with its index, while a repeated name throws, since
        // a key must mean one sprite.
        if (sprite == nullptr) {
            Log::Error("ERROR : Element {} is missing or null", i);
        } else if (!_spriteDictionary.emplace(sprite->Name(), sprite).second) {
            throw std::invalid_argument(Format("The sprite \"{}\" is listed twice", sprite->Name()));
        }
    }
}

}  // namespace thicket
