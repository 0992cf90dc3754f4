// The game's content: its sounds, sprites and store catalogue, and that the
// data files only name content that exists.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Data/GameAssets.h"
#include "Data/SoundLibrary.h"
#include "Data/SpriteLibrary.h"
#include "Data/StoreCatalogue.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_generator.h"
#include "engine/core/disk_cache.h"
#include "engine/render/image.h"
#include "engine/store/local_store.h"
#include "engine/ui/sprite_atlas.h"

using Brenvo::Data::SoundLibrary;
using Brenvo::Data::SpriteLibrary;
using engine::AudioClip;
using engine::ui::Sprite;
using engine::ui::SpriteAtlas;

namespace {

// Root mean square of the samples: a constant 0.25 gives 0.25, whatever the length. The sum is
// kept in double so that long clips do not lose small terms, and an empty clip gives 0 instead of
// a division by zero.
float Rms(const std::vector<float>& s) {
  double sum = 0;
  for (float v : s) sum += double(v) * v;
  return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / double(s.size())));
}

// Fraction of the sprite's pixels with some opacity, and a checksum of them.
struct Ink {
  // Measure() first counts pixels here and divides by the area at the end, so only the finished
  // value is a fraction.
  double covered = 0;
  std::uint64_t hash = 1469598103934665603ull;
};

// Reads the sprite's own rectangle out of the atlas image. The hash takes in pixel values but not
// the position, so the same drawing at two places gives the same hash.
Ink Measure(const SpriteAtlas& atlas, const Sprite& s) {
  const engine::Image& img = atlas.image();
  // Adding 0.5 before the cast rounds to the nearest pixel. A product that comes out as 36.9999
  // must give 37, not 36, or the neighbouring column would be measured.
  const int x0 = static_cast<int>(s.uvMin.x * img.width + 0.5f), y0 = static_cast<int>(s.uvMin.y * img.height + 0.5f);
  const int w = static_cast<int>(s.size.x), h = static_cast<int>(s.size.y);
  Ink ink;
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) {
      const std::uint8_t* p = img.Pixel(x, y);
      // An opacity of 16 or less out of 255 counts as empty, so a faint edge does not make a
      // sprite look filled.
      ink.covered += p[3] > 16;
      // All four channels go into the hash, so two sprites of the same outline but other colours
      // still differ.
      for (int i = 0; i < 4; ++i) ink.hash = (ink.hash ^ p[i]) * 1099511628211ull;
    }
  }
  ink.covered /= static_cast<double>(w) * h;
  return ink;
}

// Drawing takes a moment; the cases share one atlas.
const SpriteAtlas& Atlas() {
  // Drawn on the first call and kept for the rest of the run. A failed draw is therefore reported
  // in whichever test asks for the atlas first. Callers get it as const, so one test cannot change
  // it for the next.
  static const SpriteAtlas atlas = [] {
    SpriteAtlas a;
    EXPECT_TRUE(SpriteLibrary::Draw(a)) << "the game's sprites do not fit a 1024 x 1024 atlas";
    return a;
  }();
  return atlas;
}

}  // namespace

TEST(SoundLibrary, EveryClipIsAudibleBoundedAndDistinct) {
  const std::vector<std::string>& names = SoundLibrary::Names();
  for (const char* required : {"MergeCube", "ThrowCube", "CardOffer", "CardSelect", "CubesToPyramid", "TaskCompleted",
                               "HandsPush", "PyramidLaser", "MoneyEarn", "bg"})
    EXPECT_NE(std::find(names.begin(), names.end(), required), names.end()) << required;

  std::vector<std::shared_ptr<const AudioClip>> clips;
  for (const std::string& name : names) {
    // A second call for the same name, further down, must give exactly the same samples.
    auto clip = SoundLibrary::Clip(name);
    ASSERT_TRUE(clip) << name;
    EXPECT_EQ(clip->name(), name);
    EXPECT_EQ(clip->sampleRate(), 44100);
    EXPECT_GT(Rms(clip->samples()), 0.02f) << name << " is (nearly) silent";
    // An assertion rather than an expectation, so that a clip out of range reports one sample and
    // not thousands.
    for (float s : clip->samples()) ASSERT_LE(std::abs(s), 1.0f) << name;
    EXPECT_EQ(clip->samples(), SoundLibrary::Clip(name)->samples()) << name << " is not deterministic";
    clips.push_back(clip);
  }
  // Distinct: every pair differs clearly over their common length.
  for (std::size_t i = 0; i < clips.size(); ++i)
    for (std::size_t j = i + 1; j < clips.size(); ++j) {
      const auto& a = clips[i]->samples();
      const auto& b = clips[j]->samples();
      // Only the common length is compared. A clip that is just the beginning of another one thus
      // has a difference of 0 and fails, although their lengths differ.
      std::vector<float> diff(std::min(a.size(), b.size()));
      for (std::size_t k = 0; k < diff.size(); ++k) diff[k] = a[k] - b[k];
      EXPECT_GT(Rms(diff), 0.05f) << clips[i]->name() << " sounds like " << clips[j]->name();
    }
  // An unknown name gives null; the sound table test below relies on this to find entries without
  // a clip.
  EXPECT_EQ(SoundLibrary::Clip("NoSuchSound"), nullptr);
}

TEST(SoundLibrary, MusicLoopsWithoutAClick) {
  auto bg = SoundLibrary::Clip("bg");
  ASSERT_TRUE(bg);
  EXPECT_GE(bg->length(), 15.0f);
  EXPECT_LE(bg->length(), 30.0f);
  const auto& s = bg->samples();
  // The wrap from the last sample to the first is no bigger a step than the
  // music itself takes, and both ends are near silence.
  float largestStep = 0;
  // The loop starts at 1 and so leaves out the wrap, which is judged against this value below.
  for (std::size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
  EXPECT_LT(std::abs(s.back() - s.front()), 0.01f);
  // This can be stricter than the fixed limit: a wrap of 0.008 passes the 0.01 above but fails
  // here if the music never steps further than 0.005.
  EXPECT_LE(std::abs(s.back() - s.front()), largestStep);
  EXPECT_LT(std::abs(s.front()), 0.01f);
  EXPECT_LT(std::abs(s.back()), 0.01f);
}

TEST(SoundLibrary, EverySoundTableEntryHasAClip) {
  // The table is read from the asset folder, so it must be loaded before Get() is asked for its
  // entries.
  Brenvo::Data::GameAssets::Load(BRENVO_ASSET_DIR);
  for (const auto& entry : Brenvo::Data::GameAssets::Get().sounds.audios)
    EXPECT_NE(SoundLibrary::Clip(entry.clip), nullptr) << entry.soundName << " plays " << entry.clip;
}

TEST(SpriteLibrary, DrawsEveryNamedSpriteInsideItsOwnRegion) {
  const SpriteAtlas& atlas = Atlas();
  std::vector<std::string> wanted = {"star_filled",    "star_empty",    "coin",        "gem",          "vibration_on",
                                     "vibration_off",  "music_on",      "music_off",   "sound_on",     "sound_off",
                                     "button_rounded", "panel_rounded", "soft_circle", "white_square", "close"};
  // Each fruit has a plain sprite and one for each power of two from 2 to 128, eight names in all.
  // With the 15 above that makes 39 sprites to check.
  for (const char* fruit : {"apple", "aubergine", "corn"}) {
    wanted.push_back(std::string("fruit_") + fruit);
    for (int n = 2; n <= 128; n *= 2) wanted.push_back(std::string("fruit_") + fruit + "_" + std::to_string(n));
  }
  for (const std::string& name : wanted) {
    const Sprite* s = atlas.Find(name);
    // The assertion stops the test before a missing sprite is dereferenced, here and in the pair
    // loop below, which looks up the same names unchecked.
    ASSERT_NE(s, nullptr) << name;
    EXPECT_GE(s->uvMin.x, 0.0f);
    EXPECT_LE(s->uvMax.x, 1.0f);
    EXPECT_LE(s->uvMax.y, 1.0f);
    const Ink ink = Measure(atlas, *s);
    EXPECT_GT(ink.covered, 0.1) << name << " is nearly empty";
  }
  // Regions never overlap.
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    for (std::size_t j = i + 1; j < wanted.size(); ++j) {
      // Two rectangles are apart as soon as one ends where the other begins, or before, on either
      // axis. Regions that share an edge, one ending at 0.25 and the next starting there, do not
      // count as overlapping.
      const Sprite a = *atlas.Find(wanted[i]), b = *atlas.Find(wanted[j]);
      const bool apart =
          a.uvMax.x <= b.uvMin.x || b.uvMax.x <= a.uvMin.x || a.uvMax.y <= b.uvMin.y || b.uvMax.y <= a.uvMin.y;
      EXPECT_TRUE(apart) << wanted[i] << " overlaps " << wanted[j];
    }
  }
}

TEST(SpriteLibrary, SwitchStatesAndNumbersLookDifferent) {
  const SpriteAtlas& atlas = Atlas();
  // Each pair is something a player must tell apart: the two states of a switch or star, two
  // numbers on one fruit, or one number on two fruits.
  const std::pair<const char*, const char*> pairs[] = {
      {"vibration_on", "vibration_off"}, {"music_on", "music_off"},        {"sound_on", "sound_off"},
      {"star_filled", "star_empty"},     {"fruit_corn_2", "fruit_corn_4"}, {"fruit_apple_16", "fruit_aubergine_16"}};
  for (const auto& [a, b] : pairs) {
    EXPECT_NE(Measure(atlas, atlas.Get(a)).hash, Measure(atlas, atlas.Get(b)).hash) << a << " vs " << b;
  }
}

TEST(StoreCatalogue, ListsTheSixGoldPacksWithPrices) {
  engine::LocalStore store(Brenvo::Data::StoreCatalogue::Products());
  std::vector<std::string> ids;
  for (const auto& p : store.products()) {
    ids.push_back(p.id);
    EXPECT_FALSE(p.displayPrice.empty()) << p.id;
  }
  // The comparison covers the order as well as the ids, so a pack that is added, dropped or moved
  // fails here.
  EXPECT_EQ(ids,
            (std::vector<std::string>{"gold_235", "gold_605", "gold_1650", "gold_3960", "gold_5775", "gold_16500"}));
  EXPECT_NE(store.Find("gold_605"), nullptr);
  EXPECT_EQ(store.Find("gold_100"), nullptr);
}

// Generated content kept on disk: what a later run reads back is bit for bit
// what making it gives, and a damaged entry is made again and replaced.
class ContentCache : public ::testing::Test {
 protected:
  // The process id and the test name keep runs side by side out of each other's folders. Process
  // ids come round again, so anything left under the same name is removed first.
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("brenvo-content-cache-" + std::to_string(::getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    cache_ = std::make_shared<engine::DiskCache>(dir_.string());
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // Flips a byte in the middle of every entry of the folder.
  void DamageEveryEntry() {
    for (const auto& e : std::filesystem::directory_iterator(dir_)) {
      std::fstream f(e.path(), std::ios::in | std::ios::out | std::ios::binary);
      f.seekg(0, std::ios::end);
      const auto size = static_cast<std::streamoff>(f.tellg());
      f.seekg(size / 2);
      char c = 0;
      f.get(c);
      // The read moved the position on by one, so it has to go back to hit the same byte. A file
      // stream also needs a seek between reading and writing.
      f.seekp(size / 2);
      // XOR with a non-zero value always changes the byte and leaves the file's size alone.
      // Damaging the same entry twice would restore it.
      f.put(static_cast<char>(c ^ 0x5a));
    }
  }
  // The folder must exist, since the directory iterator throws otherwise; call this only after
  // something has been stored.
  std::size_t Entries() const {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir_)) ++n;
    return n;
  }
  std::filesystem::path dir_;
  std::shared_ptr<engine::DiskCache> cache_;
};

TEST_F(ContentCache, ClipsReadBackBitForBitAndADamagedEntryIsMadeAgain) {
  const engine::SoundRecipe& recipe = *SoundLibrary::Find("MergeCube");
  // Synthesise() is not given the cache, so its samples serve as the reference for what comes out
  // of Generate().
  const std::vector<float> fresh = engine::SoundGenerator::Synthesise(recipe);
  EXPECT_EQ(engine::SoundGenerator::Generate(recipe, cache_)->samples(), fresh) << "made and stored";
  ASSERT_EQ(Entries(), 1u);
  EXPECT_EQ(engine::SoundGenerator::Generate(recipe, cache_)->samples(), fresh) << "read back";
  // What is read back is the entry: a valid entry of other samples is heard.
  const std::uint64_t key = engine::SoundGenerator::RecipeHash(recipe);
  // Making the clip again would give the same samples as reading it, so the check above cannot
  // tell the two apart. These planted samples can: they have the right length but are 0.25
  // throughout, and come out only if the entry is really read.
  std::vector<float> other(fresh.size(), 0.25f);
  ASSERT_TRUE(cache_->Store("sound", key, other.data(), other.size() * sizeof(float)));
  EXPECT_EQ(engine::SoundGenerator::Generate(recipe, cache_)->samples(), other);
  DamageEveryEntry();
  EXPECT_EQ(engine::SoundGenerator::Generate(recipe, cache_)->samples(), fresh) << "made again";
  std::vector<std::uint8_t> bytes;
  // Hearing the right samples is not enough, as they could be made anew on each run. The entry
  // itself must load again and have its full size, one float per sample.
  ASSERT_TRUE(cache_->Load("sound", key, bytes)) << "the damaged entry was not replaced";
  EXPECT_EQ(bytes.size(), fresh.size() * sizeof(float));
  // Another recipe is another entry.
  engine::SoundRecipe louder = recipe;
  // The copy differs in its peak alone, which is halved. That must be enough to change the key, or
  // an edited recipe would go on playing the old entry.
  louder.peak *= 0.5f;
  EXPECT_NE(engine::SoundGenerator::RecipeHash(louder), key);
}

TEST_F(ContentCache, SpritesReadBackBitForBitInTheSamePlacesAndADamagedEntryIsPaintedAgain) {
  const SpriteAtlas& painted = Atlas();
  // Each call begins with an empty atlas, so its sprites come either from the cache or from fresh
  // painting, never from an earlier call.
  auto drawCached = [&] {
    SpriteAtlas a;
    EXPECT_TRUE(SpriteLibrary::Draw(a, cache_.get()));
    return a;
  };
  // Compares pixels, layout and names with the atlas that was painted without a cache. A failed
  // assertion in here leaves only the lambda; the test goes on with its next step.
  auto expectSameAsPainted = [&](const SpriteAtlas& a) {
    EXPECT_TRUE(a.image().rgba == painted.image().rgba) << "other pixels than painting gives";
    EXPECT_EQ(a.LayoutHash(), painted.LayoutHash());
    ASSERT_EQ(a.Names(), painted.Names());
    for (const std::string& name : painted.Names()) {
      const Sprite* x = a.Find(name);
      const Sprite* y = painted.Find(name);
      ASSERT_TRUE(x && y) << name;
      EXPECT_EQ(x->uvMin, y->uvMin) << name;
      EXPECT_EQ(x->size, y->size) << name;
      EXPECT_EQ(x->border, y->border) << name;
    }
  };
  {
    SCOPED_TRACE("painted and stored");
    expectSameAsPainted(drawCached());
  }
  ASSERT_EQ(Entries(), 1u);
  // Taking the first file the iterator gives is right only because the folder was just found to
  // hold exactly one.
  const std::filesystem::path entry = std::filesystem::directory_iterator(dir_)->path();
  // The write time tells reading from repainting, which would give equal pixels: it must be
  // unchanged after the second draw.
  const auto stored = std::filesystem::last_write_time(entry);
  {
    SCOPED_TRACE("read back");
    const SpriteAtlas again = drawCached();
    // Filling the atlas from the cache must not leave it switched to places only.
    EXPECT_TRUE(again.painting());
    expectSameAsPainted(again);
    EXPECT_EQ(std::filesystem::last_write_time(entry), stored) << "painted and stored again instead of read";
  }
  DamageEveryEntry();
  {
    SCOPED_TRACE("painted again over the damaged entry");
    expectSameAsPainted(drawCached());
  }
  {
    SCOPED_TRACE("read back after the repair");
    expectSameAsPainted(drawCached());
  }
  // An atlas that does not paint neither reads nor writes the cache.
  std::filesystem::remove_all(dir_);
  SpriteAtlas places;
  // Painting has to be off before Draw() is called. The draw still succeeds, and as the folder was
  // just removed, a stored entry could not go unnoticed: it would need the folder back.
  places.SetPainting(false);
  EXPECT_TRUE(SpriteLibrary::Draw(places, cache_.get()));
  EXPECT_FALSE(std::filesystem::exists(dir_));
}
