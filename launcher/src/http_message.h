// The server's view of one request and one answer, free of any networking library, so that
// routing and file serving are plain functions that tests call directly.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kfn {

struct Request {
  std::string method;  // as sent, e.g. "GET"
  std::string target;  // as sent, e.g. "/lib/pdfjs/pdf.min.mjs?v=1"
  std::vector<std::pair<std::string, std::string>> headers;

  std::string_view header(std::string_view name) const;  // case-insensitive; "" when absent
};

struct Response {
  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers;  // Content-Length always included
  std::string_view body;                                       // omitted on the wire for HEAD
  std::shared_ptr<const std::string> owner;                    // keeps body alive when needed

  void set(std::string_view name, std::string value);  // replaces a header of that name
  std::string_view header(std::string_view name) const;
  void setBody(std::string text);  // owns the text and sets Content-Length
};

bool equalsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace kfn
