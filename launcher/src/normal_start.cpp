#include "normal_start.h"

#include <filesystem>
#include <optional>
#include <thread>

#include "browser_window.h"
#include "constants.h"
#include "file_source.h"
#include "http.h"
#include "http_client.h"
#include "identity.h"
#include "instance_search.h"
#include "launcher_log.h"
#include "platform/platform.h"
#include "router.h"

namespace kfn {

using namespace std::chrono_literals;

static std::string windowUrl(unsigned short port) {
  return "http://" + std::string(kLoopbackHost) + ":" + std::to_string(port) +
         std::string(kStartPagePath);
}

static std::string portsBusyMessage() {
  return "Pergelim " + std::string(kProgramName) +
         " başlatılamadı: yerel bağlantı noktası (" + std::to_string(kPorts.front()) + "-" +
         std::to_string(kPorts.back()) + ") kullanımda.";
}

int normalStart() {
  const std::string data = dataDir();
  LauncherLog log(data);
  const std::filesystem::path profile = platform::fromUtf8(data) / "Profil";
  const std::filesystem::path browser = findBrowser();

  // The ping alone would take any program that copies its answer, or another Windows user's
  // launcher, for ours: a running instance must also prove that it knows this user's secret.
  const IdentityProof identity = IdentityProof::forDataFolder(data);
  auto ours = [&identity](unsigned short port) { return ping(port) && provesIdentity(port, identity); };
  auto reuse = [&](unsigned short port) {
    openWindow(browser, windowUrl(port), profile, log);
    return 0;
  };

  // A search that found our instance lives on until the window is open; its probes of later
  // ports may still be running and are waited for only then.
  std::optional<InstanceSearch> search;
  if (!platform::singleInstance()) {
    // Another launcher of this logon holds the claim; it may still be starting its server, and it
    // serves on whichever port of the list was free when it bound.
    for (int round = 0; round < 20; ++round) {
      if (auto port = search.emplace(ours).firstFound()) return reuse(port);
      std::this_thread::sleep_for(500ms);
    }
  }
  if (auto port = search.emplace(ours).firstFound()) return reuse(port);
  search.reset();

  HttpServer server(makeRouter());
  unsigned short bound = 0;
  for (unsigned short port : kPorts)
    if (server.listen(port)) {
      bound = port;
      break;
    }
  if (bound == 0) {
    platform::messageBox(portsBusyMessage());
    return 0;
  }
  server.start();
  log.write("sunucu: " + std::to_string(bound) + " kaynak: " + chooseSource(data).name);

  const auto start = WindowWatch::Clock::now();
  openWindow(browser, windowUrl(bound), profile, log);
  runWindowWatch(start, {[] { return WindowWatch::Clock::now(); },
                         [](WindowWatch::Clock::time_point until) { std::this_thread::sleep_until(until); },
                         [&profile] { return platform::profileInUse(profile); }});
  server.stop();
  return 0;
}

}  // namespace kfn
