// kuzeyfeni-hizmet: the account and data service. Reads its settings, brings the database
// schema up to date, then serves until SIGINT or SIGTERM.
#include <cstdlib>
#include <iostream>

#include "config.h"
#include "credentials.h"
#include "database.h"
#include "http_server.h"
#include "routes.h"
#include "schema.h"
#include "sync_store.h"

int main(int argc, char** argv) {
  using namespace kfs;
  std::vector<std::string> args(argv + 1, argv + argc);
  // The environment lookup handed to parseConfig turns an unset variable into nullopt, so an unset
  // variable and an empty one stay distinct.
  auto parsed = parseConfig(args, [](const std::string& name) -> std::optional<std::string> {
    const char* value = std::getenv(name.c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
  });
  // Without a config, a non-empty help text means help was asked for and goes to stdout with exit
  // 0; otherwise the error goes to stderr with exit 2.
  if (!parsed.config) {
    (parsed.help.empty() ? std::cerr : std::cout)
        << (parsed.help.empty() ? parsed.error : parsed.help) << std::endl;
    return parsed.help.empty() ? 2 : 0;
  }
  const Config& config = *parsed.config;
  try {
    initialiseCrypto();
    Database database(config.database, config.workers, config.databaseTimeout,
                      prepareSyncStatements);
    // The schema is brought up to date before the server listens, so no request runs against an
    // older schema.
    auto applied = database.run([](pqxx::connection& c) { return applySchema(c); });
    for (int version : applied)
      std::cerr << "schema version " << version << " applied" << std::endl;

    // routes is declared before server and so outlives it, which the lambdas below need because
    // they hold only a reference to it.
    Routes routes(config, database);
    HttpServerOptions options;
    options.requestThreads = config.workers;
    options.bodyLimit = [&routes](std::string_view target) { return routes.bodyLimit(target); };
    options.needsDatabase = Routes::needsDatabase;
    options.maxConnections = config.maxConnections;
    HttpServer server([&routes](const Request& request) { return routes.handle(request); },
                      std::move(options));
    auto port = server.listen(config.listen, config.port);
    const bool v6 = config.listen.find(':') != std::string::npos;
    std::cout << "listening on http://" << (v6 ? "[" + config.listen + "]" : config.listen) << ":"
              << port << "/" << std::endl;
    server.run();
  } catch (const std::exception& e) {
    // Any exception from startup or from serving ends the process with status 1.
    std::cerr << "kuzeyfeni-hizmet: " << e.what() << std::endl;
    return 1;
  }
  return 0;
}
