#pragma once
// Opens web addresses in the user's browser. Only http:// and https://
// addresses with a host are opened; anything else (empty, another scheme,
// spaces or control characters) is refused with a logged warning.
// The headless variant records the addresses instead of opening them.
//
//   auto urls = CreateUrlOpener(/*headless=*/false);
//   runtime.SetService<UrlOpener>(urls.get());

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The refusal rules, without side effects.
bool IsOpenableUrl(std::string_view url);

class UrlOpener {
 public:
  explicit UrlOpener(bool headless) : headless_(headless) {}

  // True when the address was accepted (and, windowed, handed to the system).
  bool OpenUrl(std::string_view url);
  // Addresses accepted so far, oldest first.
  const std::vector<std::string>& opened() const { return opened_; }
  bool headless() const { return headless_; }

 private:
  bool headless_;
  std::vector<std::string> opened_;
};

std::unique_ptr<UrlOpener> CreateUrlOpener(bool headless);

}  // namespace engine
