/*
 * Runs the service binary as a child process with stdout on a pipe, reads the port it announces,
 * and stops it with SIGTERM in the destructor or with SIGKILL through kill(). cpuSeconds and
 * peakMemoryBytes read the child's /proc entries while it runs. testSetup and testOptions build
 * the environment and command-line defaults that each test extends.
 */
#include "service_process.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kfs::test {

ServiceProcess::ServiceProcess(std::vector<std::string> options, ProcessSetup setup) {
  // A non-empty KUZEYFENI_HIZMET_BIN replaces the built-in KFS_BINARY path.
  const char* other = std::getenv("KUZEYFENI_HIZMET_BIN");
  std::string binary = other && *other ? other : KFS_BINARY;
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("pipe");
  pid_ = fork();
  // In the child, stdout goes to the pipe, and stderr goes to a truncated log file if one is
  // named. The environment and descriptor limit are set before execv, and exit code 127 means the
  // exec failed.
  if (pid_ == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    if (!setup.errorLog.empty()) {
      int log = open(setup.errorLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (log >= 0) dup2(log, STDERR_FILENO);
    }
    for (const auto& [name, value] : setup.environment) setenv(name.c_str(), value.c_str(), 1);
    if (setup.descriptors) {
      rlimit limit{setup.descriptors, setup.descriptors};
      setrlimit(RLIMIT_NOFILE, &limit);
    }
    // argv[0] is the binary path and a null pointer ends the list. The pointers refer to strings
    // that live until execv replaces the process.
    std::vector<char*> argv{binary.data()};
    for (auto& option : options) argv.push_back(option.data());
    argv.push_back(nullptr);
    execv(binary.c_str(), argv.data());
    _exit(127);
  }
  // The parent closes its write end so that fgets sees end of file if the child exits without
  // printing.
  close(out[1]);
  // The first line is "listening on http://127.0.0.1:<port>/"; nothing else goes to stdout.
  FILE* in = fdopen(out[0], "r");
  char line[256] = {};
  const bool read = fgets(line, sizeof line, in) != nullptr;
  fclose(in);
  unsigned port = 0;
  // --port=0 lets the service choose a port, and this line is the only way to learn it. kill()
  // reaps the child before the throw, because no destructor runs for a constructor that throws.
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

// With WNOHANG, waitpid returns 0 only while the child is still alive.
bool ServiceProcess::running() { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }

void ServiceProcess::kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

double ServiceProcess::cpuSeconds() const {
  std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The fields after the command name, which is in parentheses and may hold blanks.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  // Fields 14 and 15 are user and system time in clock ticks. For example, 250 ticks at 100 ticks
  // per second give 2.5 seconds.
  for (int i = 3; i <= 15 && fields >> field; ++i)
    if (i == 14 || i == 15) ticks += std::stod(field);
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::size_t ServiceProcess::peakMemoryBytes() const {
  std::ifstream in("/proc/" + std::to_string(pid_) + "/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stoull(line.substr(6)) * 1024;
  return 0;
}

ProcessSetup testSetup(std::vector<std::pair<std::string, std::string>> extra) {
  ProcessSetup setup;
  // Every test registers from 127.0.0.1 into the one database of the run.
  setup.environment = {{"KF_ADDRESS_REGISTRATIONS", "1000000"}};
  // The extras are set after the default with setenv in order, so an extra with the same name
  // replaces the default.
  setup.environment.insert(setup.environment.end(), extra.begin(), extra.end());
  return setup;
}

std::vector<std::string> testOptions(std::vector<std::string> extra) {
  // The extra options come after these defaults on the command line.
  std::vector<std::string> options{"--port=0",
                                   "--max-body=65536",
                                   "--max-changes=40",
                                   "--max-value=4096",
                                   "--max-account=40000",
                                   "--workers=4",
                                   "--origins=https://rehber.example.org"};
  options.insert(options.end(), extra.begin(), extra.end());
  return options;
}

}  // namespace kfs::test
