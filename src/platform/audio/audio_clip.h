// A recorded sound: the file "sounds/<name>.wav". Only its header is read; the samples are a device's
// business.
#pragma once

#include <string>
#include <string_view>

namespace thicket {

class AudioClip {
public:
    // Never null, and good for the whole run. A missing or malformed clip is a FatalError.
    static const AudioClip* Load(std::string_view name);

    const std::string& Name() const { return _name; }
    std::string Asset() const;
    float Seconds() const { return _seconds; }

private:
    explicit AudioClip(std::string_view name);

    std::string _name;
    float _seconds = 0;
};

}  // namespace thicket
