/*
 * Builds the service's Config from environment variables and --name=value arguments. One table of
 * options pairs each name and help description with a function that parses, range-checks and
 * stores the value, and the same table yields the KF_ environment names and the help text.
 * parseConfig gathers every given value by option name, reading arguments after the environment so
 * that an argument replaces the variable of the same option. It then applies them all to a fresh
 * Config and stops at the first unknown name or invalid value.
 */
#include "config.h"

#include <charconv>
#include <map>
#include <sstream>

namespace kfs {

namespace {

// apply writes the parsed value into the Config and returns false to refuse the text.
struct Option {
  const char* name;
  const char* description;
  std::function<bool(Config&, const std::string&)> apply;
};

template <typename Number>
bool number(const std::string& text, Number& out, Number least, Number most) {
  Number value{};
  // The whole text must be a number within [least, most], with both ends included. Inputs such as
  // "12a", "" and out-of-range values fail and leave out unchanged, and from_chars also refuses a
  // leading '+' or spaces.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < least || value > most)
    return false;
  out = value;
  return true;
}

std::vector<std::string> list(const std::string& text) {
  std::vector<std::string> items;
  std::stringstream in(text);
  for (std::string item; std::getline(in, item, ',');) {
    // Items are split on commas and trimmed of spaces only. Blank items are dropped, so " a , b,,"
    // gives "a" and "b".
    auto first = item.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    items.push_back(item.substr(first, item.find_last_not_of(' ') - first + 1));
  }
  return items;
}

// The table is built once on first use and shared by the help text, the environment lookup and
// parsing. The pointer that parseConfig keeps in match points into it.
const std::vector<Option>& options() {
  static const std::vector<Option> all = {
      {"listen", "address to listen on (127.0.0.1)",
       [](Config& c, const std::string& v) {
         c.listen = v;
         return !v.empty();
       }},
      {"port", "port to listen on, 0 for any free one (8080)",
       [](Config& c, const std::string& v) { return number<unsigned short>(v, c.port, 0, 65535); }},
      {"database", "libpq connection string (the PG* environment)",
       [](Config& c, const std::string& v) {
         c.database = v;
         return true;
       }},
      {"data", "folder served under /data/ (none)",
       [](Config& c, const std::string& v) {
         c.dataDir = v;
         return true;
       }},
      {"origins", "comma-separated web origins allowed besides the desktop window",
       [](Config& c, const std::string& v) {
         c.webOrigins = list(v);
         return true;
       }},
      {"trusted-proxies", "comma-separated proxy addresses whose X-Real-IP is believed",
       [](Config& c, const std::string& v) {
         c.trustedProxies = list(v);
         return true;
       }},
      {"workers", "request threads and database connections (8)",
       [](Config& c, const std::string& v) { return number(v, c.workers, 1u, 256u); }},
      {"max-body", "bytes of one request body (16777216)",
       [](Config& c, const std::string& v) {
         return number<std::size_t>(v, c.limits.body, 1024, 1u << 30);
       }},
      {"max-changes", "changes in one synchronisation (10000)",
       [](Config& c, const std::string& v) {
         return number<std::size_t>(v, c.limits.changes, 1, 1000000);
       }},
      {"max-value", "bytes of one stored value (4194304)",
       [](Config& c, const std::string& v) {
         return number<std::size_t>(v, c.limits.value, 1, 1u << 30);
       }},
      {"max-account", "bytes one account may keep (67108864)",
       [](Config& c, const std::string& v) {
         return number<std::size_t>(v, c.limits.account, 1, std::size_t{1} << 40);
       }},
      {"token-idle-days", "days an unused sign-in stays valid (30)",
       [](Config& c, const std::string& v) {
         int days = 0;
         if (!number(v, days, 1, 3650)) return false;
         // The value is stored in seconds using 64-bit arithmetic, so 30 days gives 2592000
         // seconds.
         c.tokenIdle = std::chrono::seconds(std::int64_t{days} * 24 * 3600);
         return true;
       }},
      {"email-failures", "failed sign-ins of one e-mail from one address before slowing down (5)",
       [](Config& c, const std::string& v) { return number(v, c.emailFailures, 1, 1000); }},
      {"address-failures", "failed sign-ins of one client address before slowing down (50)",
       [](Config& c, const std::string& v) { return number(v, c.addressFailures, 1, 100000); }},
      {"address-registrations", "accounts one client address may open per hour (20)",
       [](Config& c, const std::string& v) {
         return number(v, c.addressRegistrations, 1, 1000000);
       }},
      {"database-timeout",
       "seconds for connecting, for one request's database work and for a free connection (10)",
       [](Config& c, const std::string& v) {
         int seconds = 0;
         if (!number(v, seconds, 2, 3600)) return false;
         c.databaseTimeout = std::chrono::seconds(seconds);
         return true;
       }},
      {"clock-allowance", "seconds a device's clock may run ahead of the service's (600)",
       [](Config& c, const std::string& v) {
         int seconds = 0;
         if (!number(v, seconds, 0, 7 * 24 * 3600)) return false;
         c.clockAllowance = std::chrono::seconds(seconds);
         return true;
       }},
      {"max-connections", "open client connections at most (1024)",
       [](Config& c, const std::string& v) {
         return number<std::size_t>(v, c.maxConnections, 4, 1000000);
       }},
  };
  return all;
}

std::string environmentName(const std::string& option) {
  std::string name = "KF_";
  for (char c : option)
    name += c == '-' ? '_' : static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  return name;
}

std::string helpText() {
  std::string text =
      "kuzeyfeni-hizmet: the account and data service\n\nOptions (or environment):\n";
  for (const auto& option : options())
    text += "  --" + std::string(option.name) + "=VALUE (" + environmentName(option.name) + ")  " +
            option.description + "\n";
  return text;
}

}  // namespace

ConfigResult parseConfig(const std::vector<std::string>& args, const Environment& environment) {
  std::map<std::string, std::string> given;
  for (const auto& option : options())
    if (auto value = environment(environmentName(option.name))) given[option.name] = *value;
  for (const auto& arg : args) {
    // Help is returned only if no earlier argument was malformed, since arguments are checked in
    // order.
    if (arg == "--help" || arg == "-h") return {std::nullopt, "", helpText()};
    auto eq = arg.find('=');
    if (!arg.starts_with("--") || eq == std::string::npos)
      return {std::nullopt, "unknown argument " + arg + " (expected --name=value)", ""};
    // In "--port=9000" the '=' is at index 6, giving the name "port" and the value "9000". A
    // repeated option keeps its last value.
    given[arg.substr(2, eq - 2)] = arg.substr(eq + 1);
  }
  Config config;
  // Each option sets its own field, so the map's alphabetical order does not change the result.
  for (const auto& [name, value] : given) {
    const Option* match = nullptr;
    for (const auto& option : options())
      if (name == option.name) match = &option;
    // Only names from the command line can fail to match here, such as "--foo=1" or "--=x", since
    // environment values are stored under the table's own names.
    if (!match) return {std::nullopt, "unknown option --" + name, ""};
    if (!match->apply(config, value))
      return {std::nullopt, "invalid value for --" + name + ": " + value, ""};
  }
  return {config, "", ""};
}

}  // namespace kfs
