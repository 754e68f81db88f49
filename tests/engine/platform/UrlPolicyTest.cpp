/*
 * Checks which links a game may open and what happens to them afterwards. ResolveOpenUrl decides
 * from the text alone and rewrites market links to a web store address, ProgramOnPath looks for
 * the opening program, and Application::OpenURL joins the decision with an opener callback and the
 * log. The first two are tested with tables; the last uses a fake opener that records addresses,
 * so no test starts a browser.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/BuildSettings.h"
#include "engine/platform/Application.h"
#include "engine/platform/UrlPolicy.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

// Ends in "id=", so the encoded id is simply appended.
constexpr const char* kStore = "https://store.example/apps/details?id=";

struct UrlCase {
  const char* url;
  bool allowed;
  const char* target;  // allowed: the address handed on; refused: a fragment of the reason
};

// Shows the link itself as the parameter in GoogleTest's output.
void PrintTo(const UrlCase& c, std::ostream* os) {
  *os << c.url;
}

class UrlPolicyTable : public ::testing::TestWithParam<UrlCase> {};

// An allowed link must give the exact address. A refused one must leave the target empty and give
// a reason that contains the row's fragment, so the rest of the wording can change freely.
TEST_P(UrlPolicyTable, OpensOnlyWebAndStoreLinks) {
  const UrlCase& c = GetParam();
  const UrlDecision d = ResolveOpenUrl(c.url, kStore);
  EXPECT_EQ(d.allowed, c.allowed) << c.url;
  if (c.allowed) {
    EXPECT_EQ(d.target, c.target);
  } else {
    EXPECT_TRUE(d.target.empty());
    EXPECT_NE(d.reason.find(c.target), std::string::npos) << d.reason;
  }
}

// Web links pass through unchanged, including their upper case. Market links are taken apart:
// "a%26b=c" decodes to "a&b=c" and is encoded again as "a%26b%3Dc", while other parameters and the
// fragment after # are dropped. The query must be split before decoding, or the decoded & would
// cut the id short.
INSTANTIATE_TEST_SUITE_P(
    Links, UrlPolicyTable,
    ::testing::Values(
        UrlCase{"https://example.com/privacy", true, "https://example.com/privacy"},
        UrlCase{"http://example.com", true, "http://example.com"},
        UrlCase{"HTTPS://Example.com/a?b=c", true, "HTTPS://Example.com/a?b=c"},
        UrlCase{"market://details?id=com.maker.game", true,
                "https://store.example/apps/details?id=com.maker.game"},
        // The id is re-encoded, so it can never add a parameter or a path to the store link.
        UrlCase{"market://details?id=a%26b=c", true,
                "https://store.example/apps/details?id=a%26b%3Dc"},
        UrlCase{"market://details?id=x/../y", true,
                "https://store.example/apps/details?id=x%2F..%2Fy"},
        UrlCase{"market://details?hl=en&id=com.a#top", true,
                "https://store.example/apps/details?id=com.a"},
        UrlCase{"market://details?id=", false, "empty"},
        UrlCase{"market://details?hl=en", false, "without an id"},
        UrlCase{"market://details?id=%zz", false, "malformed"},
        UrlCase{"market://search?q=pub:Maker", false, "only market://details"},
        UrlCase{"file:///etc/passwd", false, "only http, https and market"},
        UrlCase{"javascript:alert(1)", false, "only http, https and market"},
        UrlCase{"--help", false, "only http, https and market"},
        UrlCase{"intent://scan/#Intent;end", false, "only http, https and market"},
        UrlCase{"https://", false, "without a host"},
        UrlCase{"https:///path", false, "without a host"},
        UrlCase{"https://example.com/a b", false, "space or control"},
        UrlCase{"https://example.com/\n--x", false, "space or control"},
        UrlCase{"", false, "empty link"}));

// The URL opener looks for its program before it forks: a missing or unusable one means the
// link cannot be opened on this machine.
TEST(UrlPolicy, ProgramOnPathFindsOnlyExecutableFiles) {
  // The process id in the name keeps test runs at the same time out of each other's folder.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("skyramp-path-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "bin");
  std::filesystem::create_directories(dir / "xdg-open");  // a folder of that name
  // Each stream is a temporary that closes within its own round, so both files are complete before
  // their permissions change.
  for (const char* name : {"bin/xdg-open", "plain"}) std::ofstream(dir / name) << "#!/bin/sh\n";
  std::filesystem::permissions(dir / "bin/xdg-open", std::filesystem::perms::owner_all);
  // Leaves no execute bit at all, so the file exists and can be read but cannot be run.
  std::filesystem::permissions(dir / "plain", std::filesystem::perms::owner_read);
  const std::string bin = (dir / "bin").string(), top = dir.string();
  // The paths use the form of PATH, with folders separated by colons. Missing folders and empty
  // entries do not stop the search, as in "::" + bin + ":", and an empty program name finds
  // nothing even in a valid folder.
  const struct {
    const char* program;
    std::string path;
    bool found;
  } cases[] = {
      {"xdg-open", bin, true},
      {"xdg-open", "/nonexistent:" + bin, true},
      {"xdg-open", "::" + bin + ":", true},
      {"xdg-open", top, false},  // only a folder of that name
      {"plain", top, false},     // not executable
      {"xdg-open", "", false},
      {"xdg-open", "/nonexistent", false},
      {"bin/xdg-open", top, false},  // a path, not a program name
      {"", bin, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ProgramOnPath(c.program, c.path), c.found) << c.program << " in " << c.path;
  }
  std::filesystem::remove_all(dir);
}

TEST(UrlPolicy, MarketLinkNeedsAWebStoreAddress) {
  // The store address is checked as well: an empty one or one with a file scheme refuses the
  // market link.
  EXPECT_FALSE(ResolveOpenUrl("market://details?id=a", "").allowed);
  EXPECT_FALSE(ResolveOpenUrl("market://details?id=a", "file:///store?id=").allowed);
  // The link is well formed and has a host, but its 10 + 3000 characters make it too long.
  EXPECT_FALSE(ResolveOpenUrl(std::string(3000, 'a').insert(0, "https://x/"), kStore).allowed);
}

class ApplicationUrlTest : public ::testing::Test {
 protected:
  ApplicationUrlTest() {
    Debug::SetConsoleEnabled(false);
    BuildSettings::Set("platform.storeWebAddress", kStore);
    // The callback captures this, so it must not outlive the fixture. The destructor body calls
    // Reset while the members below still exist.
    Application::SetUrlOpener([this](const std::string& address) {
      opened.push_back(address);
      return openerSucceeds;
    });
  }
  ~ApplicationUrlTest() override {
    Application::Reset();
    BuildSettings::Reset();
  }

  test::LogCapture log;
  std::vector<std::string> opened;
  bool openerSucceeds = true;
};

TEST_F(ApplicationUrlTest, HandsAllowedLinksToTheOpener) {
  EXPECT_TRUE(Application::OpenURL("market://details?id=com.skyramp.game"));
  EXPECT_TRUE(Application::OpenURL("https://example.com"));
  // The opener gets the rewritten store address, not the market link, and the calls arrive in
  // order.
  EXPECT_EQ(opened, (std::vector<std::string>{kStore + std::string("com.skyramp.game"),
                                              "https://example.com"}));
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(ApplicationUrlTest, RefusalIsOneLogLineAndNothingOpens) {
  EXPECT_FALSE(Application::OpenURL("file:///etc/passwd\x01"));
  EXPECT_TRUE(opened.empty());
  // Stops the test when the count differs, because the next checks read lines()[0].
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
  // The \x01 at the end of the link appears as a question mark in the log.
  EXPECT_NE(log.lines()[0].text.find("file:///etc/passwd?"), std::string::npos)
      << "control characters are not logged raw: " << log.lines()[0].text;
}

TEST_F(ApplicationUrlTest, OpenerFailureIsReported) {
  // The link passes the policy, so this false comes from the opener and OpenURL passes it on to
  // the caller.
  openerSucceeds = false;
  EXPECT_FALSE(Application::OpenURL("https://example.com"));
  EXPECT_EQ(log.CountContaining("could not open https://example.com"), 1);
}

TEST_F(ApplicationUrlTest, WithoutAnOpenerLinksAreOnlyLogged) {
  Application::SetUrlOpener(nullptr);
  // With no opener set, an allowed link still counts as success, and the log line is its only
  // effect.
  EXPECT_TRUE(Application::OpenURL("https://example.com/x"));
  EXPECT_TRUE(log.Contains("Application.OpenURL: https://example.com/x"));
}

}  // namespace
}  // namespace engine
