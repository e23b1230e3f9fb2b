/*
 * Covers the free helper functions: parsing and formatting of texts, plane geometry, a timed copy
 * of a template, and removal from object arrays. The parsing and formatting tests need no engine,
 * while the tests that create objects run on the engine fixture. Odd input mostly yields a neutral
 * value such as zero, so the cases concentrate on the limits where that begins.
 */
#include "core/util/utils.h"

#include "core/util/array_gameobject.h"
#include "engine/data/data_error.h"
#include "support/engine_fixture.h"

namespace dusk {
namespace {

using UtilsTest = EngineTest;

TEST(ParseTest, AnythingButAWholeValueReadsZero) {
  // An integer is never cut from a fraction, so 1.5 reads 0 as an int. 12345678901 is too big for
  // an int but fits a float, and 1e99 fits neither.
  const std::tuple<const char*, int, float> cases[]{
      {" 42\n", 42, 42}, {"+7", 7, 7}, {"-3", -3, -3}, {"1.5", 0, 1.5f}, {"12345678901", 0, 12345678901.f},
      {"4x2", 0, 0},     {"", 0, 0},   {"+-1", 0, 0},  {"1,5", 0, 0},    {"nan", 0, 0},
      {"1e99", 0, 0}};
  for (const auto& [text, asInt, asFloat] : cases) {
    EXPECT_EQ(Utils::GetInt(text), asInt) << text;
    EXPECT_EQ(Utils::GetFloat(text), asFloat) << text;
  }

  int a = 0, b = 9, c = 0;
  Utils::GetStringToInt("10-x-30-40", a, b, c);
  // The unreadable x overwrites the 9 with 0, and the fourth part is ignored; fewer than three
  // parts throw.
  EXPECT_EQ(std::tuple(a, b, c), std::tuple(10, 0, 30));
  EXPECT_THROW(Utils::GetStringToInt("1-2", a, b, c), DataError);
}

TEST(ParseTest, EmailAddresses) {
  for (const char* good : {"a.b+c@mail.example.org", "x@10.0.0.1"}) EXPECT_TRUE(Utils::IsValidEmail(good)) << good;
  // Among the refused are a domain without a dot, a last label as long as museum, and an address
  // of three numbers instead of four.
  for (const char* bad : {"", "a@b", "a..b@c.org", "a@b@c.org", "a@b.museum", "a b@c.org", "a@1.2.3"}) {
    EXPECT_FALSE(Utils::IsValidEmail(bad)) << bad;
  }
}

TEST(FormatTest, NumberTexts) {
  // Limits matter here: 10'000 stays whole while 10'001 turns into 10.001 K. The last case starts
  // with a two-byte letter, and only that letter changes.
  const std::pair<std::string, const char*> cases[]{{Utils::ConvertToMoneyString("999"), "999"},
                                                    {Utils::ConvertToMoneyString(1000), "1.000"},
                                                    {Utils::ConvertToMoneyString(123456789), "123.456.789"},
                                                    {Utils::ConvertToMoneyString(-100), "-100"},
                                                    {Utils::ConvertMoney(10'000), "10000"},
                                                    {Utils::ConvertMoney(10'001), "10.001 K"},
                                                    {Utils::ConvertMoney(1'000'000), "1000000"},
                                                    {Utils::ConvertMoney(1'234'567), "1.234567 M"},
                                                    {Utils::GetCompactNumber(999.9), "999"},
                                                    {Utils::GetCompactNumber(2.5e9), "2.5B"},
                                                    {Utils::CapitalizeFirstLetter("đẤu"), "ĐẤu"}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(UtilsTest, AnglesTurnClockwiseFromUp) {
  const Ref<Object> from = Object::Create("From"), to = Object::Create("To");
  // A clockwise turn counts as negative and runs on to -270 for left, instead of wrapping to 90.
  const std::pair<Vec3, float> cases[]{{{0, 1, 0}, 0}, {{1, 0, 0}, -90}, {{0, -1, 0}, -180}, {{-1, 0, 0}, -270}};
  for (const auto& [position, angle] : cases) {
    to->SetPosition(position);
    EXPECT_NEAR(Utils::GetAngleFromTwoPosition(from, to), angle, 1e-3);
  }
  DestroyImmediate(to);
  EXPECT_EQ(Utils::GetAngleFromTwoPosition(from, to), 0);

  // The line rises 0.5 per unit, so at x = 7 it is 1 + 6 * 0.5 = 4. A vertical line has no slope,
  // and the first point's y is returned.
  EXPECT_FLOAT_EQ(Utils::GetYInVectorIntoTwoPoint({1, 1}, {3, 2}, 7), 4);
  EXPECT_FLOAT_EQ(Utils::GetYInVectorIntoTwoPoint({1, 1}, {1, 5}, 7), 1);
}

TEST_F(UtilsTest, ADelayedCopyLivesForItsLifetime) {
  const Template coin("Coin", [](Ref<Object>) {});
  Object::Create("Owner")->Add<HandlerObject>()->StartRoutine(Utils::InsObject(1, coin, {2, 3, 0}, 2));
  // The copy exists from 1 s to 3 s; the looks fall at 0.9, 1.8, 2.7 and 3.6 s.
  for (const bool exists : {false, true, true, false}) {
    Play(0.9f);
    EXPECT_EQ(static_cast<bool>(Object::Find("Coin")), exists);
  }
}

TEST_F(UtilsTest, RemovingFromAnArrayOfObjects) {
  using namespace ArrayGameobject;
  const Ref<Object> a = Object::Create("A"), b = Object::Create("B"), c = Object::Create("C");
  const Array all{{a, b, c}};
  EXPECT_EQ(_Remove(all, 3), all);
  // A negative index counts as the first one, while an index past the end removes nothing.
  EXPECT_EQ(_Remove(all, -1), (Array{{b, c}}));
  EXPECT_EQ(_Remove(all, b), (Array{{a, c}}));
  EXPECT_EQ(_Remove(all, Object::Create("Other")), all);
  EXPECT_EQ(_GetLength(_Remove(std::nullopt, 0)), -1);
}

}  // namespace
}  // namespace dusk
