/*
 * Checks that asking for a pair of keys creates neither the missing outer entry nor the missing
 * inner one.
 */
#include "core/util/multi_key_dictionary.h"

#include <gtest/gtest.h>

namespace dusk {
namespace {

TEST(MultiKeyDictionaryTest, AskingForAPairAddsNothing) {
  MultiKeyDictionary<int, char, int> table;
  table[1]['a'] = 7;
  EXPECT_TRUE(table.ContainsKey(1, 'a'));
  EXPECT_FALSE(table.ContainsKey(1, 'b'));
  EXPECT_FALSE(table.ContainsKey(2, 'a'));
  EXPECT_EQ(table.size(), 1u);
  EXPECT_EQ(table[1].size(), 1u);
}

}  // namespace
}  // namespace dusk
