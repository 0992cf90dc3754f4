#include <gtest/gtest.h>

#include <string>

#include "frame_stats.h"

// The --verbose line: nothing until a second of frames is in, then the rate
// and the percentiles of exactly those frames, and the count starts again.
TEST(FrameStats, OneLineASecondWithTheRateAndPercentiles) {
  brenvo_app::FrameStats stats;
  std::string line;
  // 99 frames of 10 ms: not yet a second; a slow one of 50 ms completes it.
  for (int i = 0; i < 99; ++i) ASSERT_FALSE(stats.Add(0.010, line));
  ASSERT_TRUE(stats.Add(0.050, line));  // 1.04 s over 100 frames
  EXPECT_EQ(line, "fps 96, frame ms p50 10.0 p95 10.0 p99 10.0 max 50.0");
  EXPECT_FALSE(stats.Add(0.5, line));
  ASSERT_TRUE(stats.Add(0.5, line));
  EXPECT_EQ(line, "fps 2, frame ms p50 500.0 p95 500.0 p99 500.0 max 500.0");
}
