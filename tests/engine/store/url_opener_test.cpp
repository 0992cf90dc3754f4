/*
 * Checks which addresses count as openable, and that a headless opener records the accepted ones
 * and logs a warning for each refusal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/url_opener.h"

TEST(UrlOpener, OnlyWebAddressesWithAHostAreAccepted) {
  struct Case {
    const char* url;
    bool ok;
  };
  for (const Case& c : {Case{"https://example.org/terms", true}, Case{"http://example.org", true},
                        Case{"HTTPS://Example.org/privacy?x=1", true}, Case{"http://localhost:8080/a", true},
                        Case{"", false}, Case{"example.org", false}, Case{"ftp://example.org", false},
                        Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                        Case{"mailto:someone@example.org", false}, Case{"https://", false}, Case{"http:///path", false},
                        Case{"https://exa mple.org", false}, Case{"https://example.org/\n", false},
                        Case{" https://example.org", false}, Case{"httpx://example.org", false}}) {
    EXPECT_EQ(engine::IsOpenableUrl(c.url), c.ok) << '"' << c.url << '"';
  }
}

TEST(UrlOpener, HeadlessRecordsAcceptedAddressesAndWarnsOnRefusal) {
  engine::UrlOpener opener(/*headless=*/true);
  engine::Log::StartCapture();
  EXPECT_TRUE(opener.OpenUrl("https://example.org/terms"));
  EXPECT_FALSE(opener.OpenUrl(""));
  EXPECT_FALSE(opener.OpenUrl("ftp://example.org"));
  engine::Log::StopCapture();
  EXPECT_EQ(opener.opened(), (std::vector<std::string>{"https://example.org/terms"}));
  // The empty string and the ftp address account for the two warnings.
  EXPECT_EQ(engine::Log::CountCaptured("refusing to open"), 2);
}
