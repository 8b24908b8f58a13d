/*
 * Covers a fixed-capacity text builder that takes UTF-8 strings, counts in 16-bit characters and
 * gives UTF-8 back. Inserting at an index is the general operation, and appending adds at the end.
 * Starts, counts and lengths are all in 16-bit units. A call that does not fit or has bad
 * arguments throws and leaves the text as it was, so a caller can catch the error and carry on.
 */
#include <gtest/gtest.h>

#include "1_foundation/tools/SimpleStringBuilder.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace Velmora::Tools {
namespace {

TEST(SimpleStringBuilder, RefusesACapacityBelowOne) {
    // Written as try and catch because the message is checked along with the exception type.
    try {
        SimpleStringBuilder builder(0);
        FAIL() << "a builder of capacity 0 was made";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Capacity should be above 0");
    }
}

TEST(SimpleStringBuilder, InsertsEveryFormAtAnyIndex) {
    SimpleStringBuilder builder(64);
    builder.Append("world");
    builder.Insert(0, "Hello");
    builder.Insert(5, u' ');
    const std::array<char16_t, 2> bang{u'!', u'!'};
    builder.Append(bang);
    EXPECT_EQ(builder.ToString(), "Hello world!!");

    builder.Clear();
    EXPECT_EQ(builder.Length(), 0);
    EXPECT_EQ(builder.Capacity(), 64);
    builder.Append("typewriter", 4, 3);   // "wri"
    builder.Append("typewriter", 8);      // "er"
    builder.Append("typewriter", 9, 50);  // "r": cut at the end
    EXPECT_EQ(builder.ToString(), "wrierr");

    const std::vector<std::string> texts{"a", "", "bc"};
    builder.Insert(0, texts);
    EXPECT_EQ(builder.ToString(), "abcwrierr");

    SimpleStringBuilder other(8);
    other.Append("XY");
    // Another builder's text goes in between, pushing the tail back: 9 characters plus 2 make 11.
    builder.Insert(3, other);
    EXPECT_EQ(builder.ToString(), "abcXYwrierr");
    EXPECT_EQ(builder.Length(), 11);
}

TEST(SimpleStringBuilder, CountsSixteenBitCharacters) {
    SimpleStringBuilder builder(8);
    // Five bytes of UTF-8, but two 16-bit characters.
    builder.Append("é☄");
    EXPECT_EQ(builder.Length(), 2);
    builder.Append("\U0001F680");  // outside the basic plane: two 16-bit characters
    EXPECT_EQ(builder.Length(), 4);
    EXPECT_EQ(builder.ToString(), "é☄\U0001F680");
    // The lone half still takes one unit, so the length rises from 4 to 6. It cannot be written as
    // UTF-8 and comes out as U+FFFD.
    builder.Append("a\U0001F680b", 2, 2);  // second half of the pair, then "b"
    EXPECT_EQ(builder.Length(), 6);
    EXPECT_EQ(builder.ToString(), "é☄\U0001F680\uFFFDb");
}

TEST(SimpleStringBuilder, FailedInsertsThrowAndChangeNothing) {
    SimpleStringBuilder builder(4);
    builder.Append("abcd");
    // The builder is full at 4 and does not grow.
    EXPECT_THROW(builder.Append(u'e'), std::out_of_range);
    EXPECT_EQ(builder.ToString(), "abcd");

    builder.Clear();
    builder.Append("ab");
    EXPECT_THROW(builder.Insert(3, u'x'), std::out_of_range);  // Length + 1
    EXPECT_THROW(builder.Insert(-1, u'x'), std::out_of_range);
    // A start equal to the text's length is refused even when no characters are asked for, both
    // here and with "xyz" from 3.
    EXPECT_THROW(builder.Append("", 0, 0), std::out_of_range);
    EXPECT_THROW(builder.Append("xyz", 3), std::out_of_range);
    EXPECT_THROW(builder.Append("xyz", 0, -2), std::out_of_range);
    const std::vector<std::string> tooLong{"x", "yz"};
    // Two characters plus three exceed 4. The first string would have fitted alone, yet nothing of
    // the list is added.
    EXPECT_THROW(builder.Append(tooLong), std::out_of_range);
    // The byte FF cannot occur in UTF-8, so this is a bad argument and not a range error.
    EXPECT_THROW(builder.Append("\xFF"), std::invalid_argument);
    EXPECT_EQ(builder.ToString(), "ab");
}

TEST(SimpleStringBuilder, InsertsItselfWithoutGarbling) {
    SimpleStringBuilder builder(16);
    builder.Append("abc");
    // The source is the text as it was before the call: a, then abc, then bc. Reading it while the
    // tail is being shifted would mix old and new characters.
    builder.Insert(1, builder);
    EXPECT_EQ(builder.ToString(), "aabcbc");
    // Doubling 6 characters gives 12, still within the capacity of 16.
    builder.Append(builder);
    EXPECT_EQ(builder.ToString(), "aabcbcaabcbc");
}

}  // namespace
}  // namespace Velmora::Tools
