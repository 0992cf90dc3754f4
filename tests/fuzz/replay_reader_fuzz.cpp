// The replay reader on any bytes: a replay, or a refusal whose reason prints
// as one plain line. A replay it accepts writes back to one it accepts again,
// with the same frames and events. Each input is read as it is and again with
// its checksum made right, so that the fields behind the checksum are fuzzed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "replay_file.h"

namespace {

void Check(std::string_view bytes) {
  brenvo_app::ReplayFile replay;
  std::string why;
  if (!brenvo_app::DecodeReplay(bytes, replay, why)) {
    if (why.empty()) std::abort();
    for (const char c : why)
      if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) == 0x7F) std::abort();
    return;
  }
  brenvo_app::ReplayFile again;
  if (!brenvo_app::DecodeReplay(brenvo_app::EncodeReplay(replay), again, why)) std::abort();
  if (again.frameCount != replay.frameCount || again.events.size() != replay.events.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Check(bytes);
  if (size >= 4) {
    std::string fixed(bytes);
    const std::uint32_t sum = brenvo_app::ReplayChecksum(bytes.substr(0, size - 4));
    for (int i = 0; i < 4; ++i) fixed[size - 4 + i] = static_cast<char>((sum >> (8 * i)) & 0xFF);
    Check(fixed);
  }
  return 0;
}
