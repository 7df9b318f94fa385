// The service's settings, from the command line (--name=value) or the environment (KF_NAME);
// the command line wins.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "request_limits.h"

namespace kfs {

struct Config {
  std::string listen = "127.0.0.1";
  unsigned short port = 8080;  // 0: any free port (the address is printed at start)
  std::string database;        // a libpq connection string; empty: the PG* environment
  std::string dataDir;         // the folder served under /data/; empty: none
  std::vector<std::string> webOrigins;
  std::vector<std::string> trustedProxies;  // peers whose X-Real-IP names the client
  unsigned workers = 8;                     // request threads, each with one database connection
  Limits limits;
  std::chrono::seconds tokenIdle{30 * 24 * 3600};
  // Failed sign-ins of one e-mail from one client address before they are slowed down: a
  // stranger's failures never slow down the owner's own sign-in from elsewhere.
  int emailFailures = 5;
  int addressFailures = 50;       // of one client address (schools share one address)
  int addressRegistrations = 20;  // accounts one client address may open per hour, then slowed
  std::chrono::seconds databaseTimeout = kDatabaseTimeout;
  std::size_t maxConnections = kMaxConnections;
  std::chrono::seconds clockAllowance = kClockAllowance;
};

struct ConfigResult {
  std::optional<Config> config;  // nullopt: error or help holds the text to print
  std::string error;
  std::string help;
};

using Environment = std::function<std::optional<std::string>(const std::string& name)>;

ConfigResult parseConfig(const std::vector<std::string>& args, const Environment& environment);

}  // namespace kfs
