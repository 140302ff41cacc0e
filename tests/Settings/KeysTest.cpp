/*
 * Checks that numbered key families ignore numbers outside their range, that text booleans match
 * one exact spelling, and that a removed key reads as absent.
 */
#include <gtest/gtest.h>

#include "Settings/Keys.h"

TEST(Keys, NumberedFamiliesWriteNothingOutsideTheirRange) {
    eng::Settings s;
    for (int day : {0, 6, -1}) keys::setNumbered(s, keys::DayCompleted, day, 1);
    // Looking at the whole store also catches a write under a wrong key.
    EXPECT_TRUE(s.all().empty());
    keys::setNumbered(s, keys::DayCompleted, 5, 1);
    EXPECT_EQ(s.get(keys::D5Completed), 1);
    keys::setNumbered(s, keys::UnlockCounter, 7, 1);  // the dog has no counter
    EXPECT_EQ(s.all().size(), 1u);
}

TEST(Keys, RemoteBooleansAreTextAndAnEmptyValueIsNeither) {
    eng::Settings s;
    EXPECT_FALSE(keys::isTrue(s, keys::AdVanish));
    EXPECT_FALSE(keys::isFalse(s, keys::AdVanish));
    s.set(keys::AdVanish, "true");
    // The match is case-sensitive, so lowercase "true" does not count.
    EXPECT_FALSE(keys::isTrue(s, keys::AdVanish));
    s.set(keys::AdVanish, "False");
    EXPECT_TRUE(keys::isFalse(s, keys::AdVanish));
}

TEST(Keys, DeletingAKeyMakesItReadAsAbsent) {
    eng::Settings s;
    s.set(keys::CurrentDriving, 3);
    s.remove(keys::CurrentDriving);
    EXPECT_EQ(s.get(keys::CurrentDriving), 0);
    EXPECT_FALSE(s.has(keys::CurrentDriving));
}
