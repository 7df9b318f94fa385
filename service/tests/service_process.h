// The service as an operator runs it: its own process, started with command-line options
// against the database of the environment, on a free port.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace kfs::test {

struct ProcessSetup {
  // Settings given through the environment (KF_…); the tests pass the settings that the
  // service gained later this way, so the same tests can run against an older build
  // (KUZEYFENI_HIZMET_BIN), which ignores the variables it does not know.
  std::vector<std::pair<std::string, std::string>> environment;
  std::size_t descriptors = 0;  // RLIMIT_NOFILE of the process; 0: inherited
  std::string errorLog;         // file that receives the process's stderr; "": inherited
};

// The environment every test passes (see ProcessSetup), with the extra settings.
ProcessSetup testSetup(std::vector<std::pair<std::string, std::string>> extra = {});

class ServiceProcess {
 public:
  explicit ServiceProcess(std::vector<std::string> options = {}, ProcessSetup setup = testSetup());
  ~ServiceProcess();  // SIGTERM, then waits
  ServiceProcess(const ServiceProcess&) = delete;
  ServiceProcess& operator=(const ServiceProcess&) = delete;

  unsigned short port() const { return port_; }
  bool running();
  void kill();  // SIGKILL and wait: nothing of the process can finish its work

  double cpuSeconds() const;              // user and system time used so far
  std::size_t peakMemoryBytes() const;    // the resident set's high-water mark

 private:
  pid_t pid_ = -1;
  unsigned short port_ = 0;
};

// The options every test passes: small limits, so the tests reach them with small requests.
std::vector<std::string> testOptions(std::vector<std::string> extra = {});
}  // namespace kfs::test
