// The service's answers: one function from a request to a response, with the origin check,
// the method and content-type checks and the error texts in front of the handlers.
#pragma once

#include "config.h"
#include "cors.h"
#include "database.h"
#include "http_message.h"

namespace kfs {

class Routes {
 public:
  Routes(const Config& config, Database& database);
  Response handle(const Request& request) const;
  // Whether answering may wait on the database; the rest (data files, preflights, refusals)
  // is answered by threads that never do.
  static bool needsDatabase(const Request& request);
  // Bytes of body the request to that target may carry: the synchronisation's limit, or the
  // small one of every other request.
  std::size_t bodyLimit(std::string_view target) const;

 private:
  Response dispatch(const Request& request) const;
  std::string clientAddress(const Request& request) const;

  const Config& config_;
  Database& database_;
  OriginPolicy origins_;
};

}  // namespace kfs
