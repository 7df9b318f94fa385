// Every text a user of the page can read from the service, in one place. The page shows them
// as they are; it signs the user out on any text that contains "Oturum", so only the expired
// or unknown sign-in may contain that word.
#pragma once

#include <string_view>

namespace kfs::text {

// The only text here that contains "Oturum"; the account tests treat an answer as a sign-out only
// when it is a 401 whose error contains that word, so any rewording must keep it.
inline constexpr std::string_view kSessionExpired =
    "Oturumunuz sona erdi. Lütfen yeniden giriş yapın.";
inline constexpr std::string_view kBadCredentials = "E-posta adresi ya da şifre hatalı.";
inline constexpr std::string_view kTooManyFailures =
    "Çok fazla hatalı giriş denemesi. Lütfen biraz sonra tekrar deneyin.";
// The registration tests find this refusal by its substring "hesap açma", so a rewording must keep
// that phrase.
inline constexpr std::string_view kTooManyRegistrations =
    "Bu bağlantıdan çok fazla hesap açma isteği geldi. Lütfen biraz sonra tekrar deneyin.";
// The registration tests expect lower-case "e-posta" in the refusal of a malformed or a missing
// address.
inline constexpr std::string_view kInvalidEmail = "Geçerli bir e-posta adresi yazın.";
// The tests expect this refusal, with "en az 8", for "çğıöşüÇ": seven characters but fourteen
// bytes of UTF-8. Unlike the upper limit, this one is therefore not judged in bytes.
inline constexpr std::string_view kShortPassword = "Şifre en az 8 karakter olmalı.";
inline constexpr std::string_view kLongPassword = "Şifre en fazla 1024 bayt olabilir.";
inline constexpr std::string_view kAccountNotCreated =
    "Bu e-posta adresiyle hesap açılamadı. Hesabınız varsa giriş yapın.";
// This and the next text both contain "JSON". The tests look for that word when a body is broken,
// is not an object, or has a wrong or missing Content-Type.
inline constexpr std::string_view kNotJson = "İstek geçerli bir JSON nesnesi değil.";
inline constexpr std::string_view kWrongContentType = "İstek JSON biçiminde gönderilmeli.";
inline constexpr std::string_view kBodyTooLarge = "İstek çok büyük.";
inline constexpr std::string_view kBadRequest = "İstek okunamadı.";
inline constexpr std::string_view kHeadersTooLarge = "İsteğin başlıkları çok büyük.";
inline constexpr std::string_view kUnknownApp = "Bilinmeyen uygulama.";
inline constexpr std::string_view kBadSince = "Eşitleme noktası (since) geçersiz.";
inline constexpr std::string_view kBadChanges = "Değişiklik listesi geçersiz.";
inline constexpr std::string_view kBadChange =
    "Değişikliklerden biri geçersiz: her değişikliğin anahtarı (k), metin ya da boş değeri (v) ve "
    "zamanı (t) olmalı.";
// This text and two others end in ": ", so each reads as a prefix for the detail that follows it.
inline constexpr std::string_view kKeyNotSynced = "Bu anahtar hesapla eşitlenmez: ";
inline constexpr std::string_view kTooManyChanges = "Bir istekte çok fazla değişiklik var.";
inline constexpr std::string_view kValueTooLarge = "Bir değer çok büyük: ";
inline constexpr std::string_view kAccountFull = "Hesabınızın saklama alanı doldu.";
inline constexpr std::string_view kNulInValue = "Bir değer desteklenmeyen bir karakter içeriyor: ";
inline constexpr std::string_view kBadSuggestionRequest =
    "Öneri isteği geçersiz: yalnızca şablonun başlığı, kategorisi, liste/metin alanlarının adları ve "
    "dönem ile ay gönderilebilir.";
inline constexpr std::string_view kOriginRefused = "Bu adresten gelen isteklere izin verilmiyor.";
inline constexpr std::string_view kNotFound = "Böyle bir adres yok.";
inline constexpr std::string_view kFileNotFound = "Dosya bulunamadı.";
inline constexpr std::string_view kMethodNotAllowed = "Bu adres bu yöntemle kullanılamaz.";
inline constexpr std::string_view kInternal = "Beklenmeyen bir hata oluştu.";
inline constexpr std::string_view kUnavailable =
    "Hizmet şu anda kullanılamıyor. Lütfen biraz sonra tekrar deneyin.";
inline constexpr std::string_view kBusy =
    "Hizmet şu anda çok yoğun ya da veritabanı yanıt vermiyor. Lütfen biraz sonra tekrar deneyin.";
inline constexpr std::string_view kCommitUncertain =
    "Kayıt sırasında veritabanı bağlantısı kesildi; değişiklikleriniz kaydedilmiş de olabilir. "
    "Bir sonraki eşitleme bunları yeniden gönderir.";

}  // namespace kfs::text
