/*
 * Tests how chooseMode turns the argument list into a Mode and how normaliseArgument prepares each
 * word. Words are matched after leading dashes and slashes are stripped and case is lowered, and
 * the first word that is recognised decides the mode.
 */
#include <gtest/gtest.h>

#include "command_line.h"

namespace kfn {

TEST(CommandLine, FirstRecognisedArgumentDecides) {
  struct Case {
    std::vector<std::string> arguments;
    Mode expected;
  };
  const Case cases[] = {
      {{}, Mode::normal},
      {{"--TEST"}, Mode::selfTest},
      {{"/test"}, Mode::selfTest},
      {{"-/Test"}, Mode::selfTest},
      {{"TEST2"}, Mode::normal},
      {{"te-st"}, Mode::normal},
      {{"test/"}, Mode::normal},
      {{"sunucu", "guncelle"}, Mode::serverOnly},
      {{"sunucu", "test"}, Mode::serverOnly},
      {{"bilinmeyen", "--GUNCELLE"}, Mode::updateRefused},
      {{"", "-", "//"}, Mode::normal},
  };
  for (const auto& c : cases) {
    std::string shown;
    // Each argument is wrapped in brackets, so empty arguments such as "" still show in a failure
    // message.
    for (const auto& a : c.arguments) shown += "[" + a + "]";
    EXPECT_EQ(chooseMode(c.arguments), c.expected) << shown;
  }
}

TEST(CommandLine, NormalisingRemovesOnlyLeadingDashesAndSlashes) {
  EXPECT_EQ(normaliseArgument("-/-/SuNuCu"), "sunucu");
  EXPECT_EQ(normaliseArgument("te-st/"), "te-st/");
  EXPECT_EQ(normaliseArgument("---"), "");
}

}  // namespace kfn
