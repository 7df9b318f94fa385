// The service as an operator runs it: its own process, started with command-line options
// against the database of the environment, on a free port.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace kfs::test {

class ServiceProcess {
 public:
  explicit ServiceProcess(std::vector<std::string> options = {});
  ~ServiceProcess();  // SIGTERM, then waits
  ServiceProcess(const ServiceProcess&) = delete;
  ServiceProcess& operator=(const ServiceProcess&) = delete;

  unsigned short port() const { return port_; }
  bool running();
  void kill();  // SIGKILL and wait: nothing of the process can finish its work

 private:
  pid_t pid_ = -1;
  unsigned short port_ = 0;
};

// The options every test passes: small limits, so the tests reach them with small requests.
std::vector<std::string> testOptions(std::vector<std::string> extra = {});

}  // namespace kfs::test
