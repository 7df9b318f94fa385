// The service's names for the request and answer types both programs' servers share.
#pragma once

#include "kfhttp/message.h"

namespace kfs {
using kfhttp::ByteSource;
using kfhttp::equalsIgnoringCase;
using kfhttp::Request;
using kfhttp::Response;
}  // namespace kfs
