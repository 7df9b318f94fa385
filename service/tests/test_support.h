// What the service tests share: fresh e-mail addresses, a signed-up account, and a direct
// connection to the same database for looking at (or holding) its rows.
#pragma once

#include <pqxx/pqxx>
#include <string>

#include "http_client.h"

namespace kfs::test {

inline const std::string kPassword = "güvenli-şifre-1";

std::string uniqueEmail(const std::string& tag);

// Registers the address and returns the token; empty (and a test failure) when it fails.
std::string signUp(unsigned short port, const std::string& email,
                   const std::string& password = kPassword);

// The environment's database (PGHOST, PGPORT, ...), the one the service uses.
std::unique_ptr<pqxx::connection> database();

// Every stored row of the account as "key=value@time" (value "∅" for a removal), sorted.
std::vector<std::string> rowsOf(const std::string& email);

nlohmann::json change(const std::string& key, const nlohmann::json& value, std::int64_t time);

}  // namespace kfs::test
