/*
 * Checks the last-writer-wins rule: incomingWins compares one change's client time with the stored
 * time for its key, and planMerge applies that rule to a whole request, returning the changes to
 * write and the keys whose change lost. A missing stored row counts as older than any incoming
 * time.
 */
#include "merge_rule.h"

#include <gtest/gtest.h>

namespace kfs {
namespace {

// A missing stored row loses to every incoming time in these cases, 0 included, while a tie (5
// against 5) keeps the stored value.
TEST(MergeRule, TheGreaterClientTimeWinsAndEqualKeepsTheStoredValue) {
  struct Case {
    std::int64_t incoming;
    std::optional<std::int64_t> stored;
    bool wins;
  } cases[] = {
      {5, std::nullopt, true},
      {1, std::nullopt, true},
      {0, std::nullopt, true},
      {6, 5, true},
      {5, 5, false},
      {4, 5, false},
      {1, 1700000000000, false},
      {1700000000001, 1700000000000, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(incomingWins(c.incoming, c.stored), c.wins)
        << c.incoming << " against " << (c.stored ? std::to_string(*c.stored) : "nothing");
}

TEST(MergeRule, ThePlanWritesTheWinnersAndReturnsTheLosersKeys) {
  std::vector<Change> incoming{
      {"zv_new", "a", 10},               // no stored row
      {"zv_newer", "b", 20},             // stored 19
      {"zv_same", "c", 30},              // stored 30: the stored one stays
      {"zv_older", "d", 40},             // stored 41
      {"zv_removed", std::nullopt, 50},  // a removal is a change like any other
  };
  // zv_other is stored but not sent, so it appears in neither list: the plan speaks only of keys
  // in the request.
  std::unordered_map<std::string, std::int64_t> stored{
      {"zv_newer", 19}, {"zv_same", 30}, {"zv_older", 41}, {"zv_removed", 49}, {"zv_other", 1}};
  auto plan = planMerge(incoming, stored);
  std::vector<Change> accepted{
      {"zv_new", "a", 10}, {"zv_newer", "b", 20}, {"zv_removed", std::nullopt, 50}};
  EXPECT_EQ(plan.accepted, accepted);
  EXPECT_EQ(plan.rejectedKeys, (std::vector<std::string>{"zv_same", "zv_older"}));
}

// Copies of one key are compared with each other as well as with the stored row. Here 9 beats 7,
// and the equal 9 and the older 8 lose to the 9 already chosen. Losing to another copy in the same
// request does not put the key in rejectedKeys.
TEST(MergeRule, AKeyNamedTwiceInOneRequestIsDecidedByTheSameRule) {
  auto plan = planMerge({{"zv_k", "first", 7},
                         {"zv_k", "later", 9},
                         {"zv_k", "equal", 9},
                         {"zv_k", "older", 8},
                         {"zv_j", "only", 3}},
                        {});
  // Only one accepted change is left per key, the winning copy.
  EXPECT_EQ(plan.accepted, (std::vector<Change>{{"zv_k", "later", 9}, {"zv_j", "only", 3}}));
  EXPECT_TRUE(plan.rejectedKeys.empty());

  // Both copies lose against a newer stored row: the key is named once in the answer.
  plan = planMerge({{"zv_k", "a", 1}, {"zv_k", "b", 2}}, {{"zv_k", 5}});
  EXPECT_TRUE(plan.accepted.empty());
  EXPECT_EQ(plan.rejectedKeys, std::vector<std::string>{"zv_k"});
}

}  // namespace
}  // namespace kfs
