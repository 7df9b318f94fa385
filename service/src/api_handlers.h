// The five account requests of the page. Each takes the request's JSON body and answers JSON.
#pragma once

#include <string>

#include "config.h"
#include "database.h"
#include "http_message.h"

namespace kfs {

struct ApiContext {
  const Config& config;
  Database& database;
  std::string clientAddress;
};

Response jsonError(int status, std::string_view text);

Response registerAccount(const ApiContext& context, const Request& request);
Response signIn(const ApiContext& context, const Request& request);
Response signOut(const ApiContext& context, const Request& request);
Response removeAccount(const ApiContext& context, const Request& request);
Response synchroniseDevice(const ApiContext& context, const Request& request);

}  // namespace kfs
