// Fixed values of the launcher: each defined once here and used everywhere else.
#pragma once

#include <array>
#include <string_view>

namespace kfn {

inline constexpr std::string_view kProgramName = "Kuzeyfeni";
inline constexpr std::string_view kVersion = "1.1.7";
inline constexpr std::string_view kDescription = "Kuzeyfeni – rehberlik belge yardımcısı";
inline constexpr std::array<unsigned short, 5> kPorts = {47431, 47432, 47433, 47434, 47435};
inline constexpr std::string_view kLoopbackHost = "127.0.0.1";
inline constexpr std::string_view kPingPath = "/__ok_ping";
inline constexpr std::string_view kPingPrefix = "kuzeyfeni-";
inline constexpr std::string_view kPingReply = "kuzeyfeni-1.1.7";
// The private second check after the ping: only a launcher that knows this user's secret answers.
inline constexpr std::string_view kIdentityPath = "/__ok_kimlik";
inline constexpr std::string_view kSecretFileName = "baslatici.anahtar";
inline constexpr std::string_view kStartPagePath = "/yukle.html";
inline constexpr std::string_view kMutexName = "Local\\Pergelim.Kuzeyfeni.Baslatici";
inline constexpr std::string_view kLockFileName = "Pergelim.Kuzeyfeni.Baslatici.lock";
inline constexpr std::string_view kMessageBoxCaption = "Pergelim";
inline constexpr std::string_view kVendorFolder = "Pergelim";
inline constexpr std::string_view kEdition = "tam";
inline constexpr std::string_view kEmbeddedSourceName = "gömülü";

inline constexpr std::string_view kUpdateMessage =
    "Kuzeyfeni ayrı bir üründür; Zilkutusu güncellemesi uygulanmaz.";

static_assert(kPingReply.size() == 15);
static_assert(kPingReply.substr(0, kPingPrefix.size()) == kPingPrefix);
static_assert(kPingReply.substr(kPingPrefix.size()) == kVersion);

}  // namespace kfn
