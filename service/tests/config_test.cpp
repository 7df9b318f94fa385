/*
 * Checks that command-line options override KF_ environment variables and that bad or unknown
 * values stop the start. Also checks which request origins the CORS policy accepts and echoes
 * back.
 */
#include "config.h"

#include <gtest/gtest.h>

#include <map>

#include "cors.h"

namespace kfs {
namespace {

// Gives parseConfig a lookup backed by the map, so each test sets its environment without touching
// the process's own. A name that is not in the map yields nullopt.
ConfigResult parse(std::vector<std::string> args, std::map<std::string, std::string> env = {}) {
  return parseConfig(args, [env](const std::string& name) -> std::optional<std::string> {
    auto found = env.find(name);
    return found == env.end() ? std::nullopt : std::optional(found->second);
  });
}

TEST(Config, TheCommandLineOverridesTheEnvironment) {
  // Both sources set the port, and 9001 wins over 7000. Values given only in the environment
  // (database, body limit, listen address, idle days) still come through.
  auto result = parse({"--port=9001", "--origins=https://a.example, https://b.example/"},
                      {{"KF_PORT", "7000"},
                       {"KF_DATABASE", "host=db dbname=kf"},
                       {"KF_MAX_BODY", "2048"},
                       {"KF_LISTEN", "0.0.0.0"},
                       {"KF_TOKEN_IDLE_DAYS", "2"}});
  ASSERT_TRUE(result.config) << result.error;
  const auto& config = *result.config;
  EXPECT_EQ(config.port, 9001);
  EXPECT_EQ(config.listen, "0.0.0.0");
  EXPECT_EQ(config.database, "host=db dbname=kf");
  EXPECT_EQ(config.limits.body, 2048u);
  // Two idle days in seconds: 2 × 86400 = 172800.
  EXPECT_EQ(config.tokenIdle, std::chrono::seconds(2 * 24 * 3600));
  // The origin list is split at commas with blanks trimmed, and the trailing slash is kept as
  // written.
  EXPECT_EQ(config.webOrigins,
            (std::vector<std::string>{"https://a.example", "https://b.example/"}));
}

TEST(Config, UnknownOptionsAndBadValuesStopTheStart) {
  for (std::vector<std::string> args :
       std::vector<std::vector<std::string>>{{"--port=70000"},
                                             {"--port=80x"},
                                             {"--colour=blue"},
                                             {"port=80"},
                                             {"--workers=0"},
                                             {"--max-body=12"},
                                             {"--token-idle-days=0"}}) {
    auto result = parse(args);
    EXPECT_FALSE(result.config) << args[0];
    EXPECT_FALSE(result.error.empty()) << args[0];
  }
  // The environment is checked like the command line: a negative KF_PORT also stops the start.
  EXPECT_FALSE(parse({}, {{"KF_PORT", "-1"}}).config);
  EXPECT_FALSE(parse({"--help"}).help.empty());
}

TEST(Cors, TheDesktopWindowAndConfiguredOriginsAreAllowedAndNothingElse) {
  // A configured origin with a trailing slash still allows the same origin without it, but not
  // over http or as a prefix of a longer host.
  OriginPolicy policy({"https://rehber.example.org/"});
  const std::pair<const char*, bool> cases[] = {
      {"http://127.0.0.1:47431", true},
      {"http://127.0.0.1:47435", true},
      {"http://localhost:47433", true},
      {"https://rehber.example.org", true},
      {"http://127.0.0.1:47430", false},
      {"http://127.0.0.1:47436", false},
      {"http://127.0.0.1", false},
      {"https://127.0.0.1:47431", false},
      {"http://localhost.evil.example:47431", false},
      {"http://rehber.example.org", false},
      {"https://rehber.example.org.evil.example", false},
      {"null", false},
      {"", false},
  };
  for (const auto& [origin, allowed] : cases) {
    EXPECT_EQ(policy.allows(origin), allowed) << origin;
    Response response;
    policy.decorate(origin, response);
    // Only an allowed origin is echoed back; any other leaves Access-Control-Allow-Origin unset,
    // which reads as empty.
    EXPECT_EQ(response.header("Access-Control-Allow-Origin"), allowed ? origin : "") << origin;
  }
}

}  // namespace
}  // namespace kfs
