// A headless run has no audio device: it must not pay for sounds nobody
// hears, neither the music at start nor the effects of a shot.
#include <gtest/gtest.h>

#include "Data/SoundLibrary.h"
#include "game_fixture.h"

namespace {

class HeadlessStart : public test::GameFixture {};

TEST_F(HeadlessStart, NoSoundIsSynthesisedWhileTheGamePlaysWithoutADevice) {
  WritePlayedSave(3);
  Start();
  Run(2.0);
  host_->input().PointerDown({540, 700});
  Frame();
  host_->input().PointerUp({560, 700});
  Run(2.0);
  for (const std::string& name : Brenvo::Data::SoundLibrary::Names()) {
    EXPECT_FALSE(Brenvo::Data::SoundLibrary::Clip(name)->ready()) << name << " was synthesised";
  }
}

}  // namespace
