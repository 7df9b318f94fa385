#include "service_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>

namespace kfs::test {

ServiceProcess::ServiceProcess(std::vector<std::string> options) {
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("pipe");
  pid_ = fork();
  if (pid_ == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    std::vector<char*> argv{const_cast<char*>(KFS_BINARY)};
    for (auto& option : options) argv.push_back(option.data());
    argv.push_back(nullptr);
    execv(KFS_BINARY, argv.data());
    _exit(127);
  }
  close(out[1]);
  // The first line is "listening on http://127.0.0.1:<port>/"; nothing else goes to stdout.
  FILE* in = fdopen(out[0], "r");
  char line[256] = {};
  const bool read = fgets(line, sizeof line, in) != nullptr;
  fclose(in);
  unsigned port = 0;
  if (!read || std::sscanf(line, "listening on http://127.0.0.1:%u/", &port) != 1) {
    kill();
    throw std::runtime_error("the service did not start (is PostgreSQL in the environment?)");
  }
  port_ = static_cast<unsigned short>(port);
}

ServiceProcess::~ServiceProcess() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

bool ServiceProcess::running() { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }

void ServiceProcess::kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

std::vector<std::string> testOptions(std::vector<std::string> extra) {
  std::vector<std::string> options{"--port=0",
                                   "--max-body=65536",
                                   "--max-changes=40",
                                   "--max-value=4096",
                                   "--max-account=40000",
                                   "--workers=4",
                                   // every test registers from 127.0.0.1 into one database
                                   "--address-registrations=1000000",
                                   "--origins=https://rehber.example.org"};
  options.insert(options.end(), extra.begin(), extra.end());
  return options;
}

}  // namespace kfs::test
