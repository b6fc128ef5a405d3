#pragma once

#include "engine/Audio.h"

#include <memory>

namespace clinic {

class Log;
class Storage;

/// Sound through SDL_mixer, or silence if there is no device.
std::unique_ptr<Audio> openAudio(Storage& storage, Log& log);

} // namespace clinic
