// The replay reader on any bytes: a replay, or a refusal whose reason prints
// as one plain line. A replay it accepts writes back to one it accepts again,
// with the same frames and events.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "replay_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  brenvo_app::ReplayFile replay;
  std::string why;
  if (!brenvo_app::DecodeReplay(bytes, replay, why)) {
    if (why.empty()) std::abort();
    for (const char c : why)
      if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) == 0x7F) std::abort();
    return 0;
  }
  brenvo_app::ReplayFile again;
  if (!brenvo_app::DecodeReplay(brenvo_app::EncodeReplay(replay), again, why)) std::abort();
  if (again.frameCount != replay.frameCount || again.events.size() != replay.events.size()) std::abort();
  return 0;
}
