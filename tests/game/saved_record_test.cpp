// The saved-record line: number forms, the exact layout and what a damaged line reports.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "state/saved_record.h"

namespace kelso {
namespace {

// The rows fix the rounding as half away from zero on the decimal as written, not on the stored
// binary value: 1.005f is held as slightly less than 1.005, yet it must give "1.01". A value that
// rounds to zero loses its sign, so -0.004 gives "0.00" while -0.005 gives "-0.01".
TEST(SavedRecordFormat, FixedTwoDecimals) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {72, "72.00"},    {-1.5f, "-1.50"},  {0.71f, "0.71"},       {87.45f, "87.45"},   {231.07f, "231.07"},
      {0, "0.00"},      {-0.0f, "0.00"},   {-0.004f, "0.00"},     {-0.005f, "-0.01"},  {0.125f, "0.13"},
      {1.005f, "1.01"}, {9.995f, "10.00"}, {-99.999f, "-100.00"}, {609.27f, "609.27"}, {1e7f, "10000000.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatFixed2(c.value), c.text) << c.value;
}

// The general form drops trailing zeros, keeps large values out of exponent notation and prints
// negative zero without a sign.
TEST(SavedRecordFormat, GeneralNumber) {
  EXPECT_EQ(formatGeneral(40), "40");
  EXPECT_EQ(formatGeneral(140), "140");
  EXPECT_EQ(formatGeneral(40.5f), "40.5");
  EXPECT_EQ(formatGeneral(-3), "-3");
  EXPECT_EQ(formatGeneral(-0.0f), "0");
  EXPECT_EQ(formatGeneral(1e7f), "10000000");
}

TEST(SavedRecordFormat, NumbersIgnoreTheLocale) {
  // A locale with a decimal comma, where one is installed; the classic one otherwise.
  const char* old = std::setlocale(LC_ALL, nullptr);
  // The text is copied because a later setlocale call may overwrite the buffer the pointer refers
  // to.
  std::string saved = old ? old : "C";
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  EXPECT_EQ(formatFixed2(-1.5f), "-1.50");
  EXPECT_EQ(formatGeneral(40.5f), "40.5");
  // Parsing happens while the comma locale is still set. A locale-dependent reader would stop at
  // the point and turn 1.25 into 1.
  auto parsed = parseSavedRecord("0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,1,3000,1.25,0.70,-2.50,30,40.5,40.5");
  // The locale goes back before the ASSERT below, since a failing ASSERT leaves the test at once
  // and later tests would inherit the changed locale.
  std::setlocale(LC_ALL, saved.c_str());
  ASSERT_TRUE(parsed.record) << parsed.fault;
  EXPECT_EQ(parsed.record->posX, 1.25f);
  EXPECT_EQ(parsed.record->hp, 40.5f);
}

TEST(SavedRecordFormat, LayoutAndRoundTrip) {
  SavedRecord r;
  r.item = {2, 2, 0, 2, 0, 3, 2, 0, 2, 0};
  // Only spread-out places of tres are set, so a shift shows in the text: item fills fields 0 to 9
  // and tres fields 10 to 29, which puts tres[11] in field 21.
  r.tres[0] = 2;
  r.tres[11] = 2;
  r.tres[19] = 7;  // never written by the game, but kept like the others
  r.aria = 6;
  r.kenLV = 3;
  r.money = 12345;
  r.posX = 187.75f;
  r.posY = -1.5f;
  r.posZ = 231.24f;
  r.mp = 40;
  r.hp = 60;
  r.maxhp = 60;
  const std::string text = "2,2,0,2,0,3,2,0,2,0,2,0,0,0,0,0,0,0,0,0,0,2,0,0,0,0,0,0,0,7,6,3,12345,187.75,-1.50,231.24,40,60,60";
  EXPECT_EQ(formatSavedRecord(r), text);
  auto back = parseSavedRecord(text);
  ASSERT_TRUE(back.record) << back.fault;
  // Exact equality holds because the positions have at most two decimals. A third decimal would be
  // rounded away in the text and not come back.
  EXPECT_EQ(*back.record, r);
}

TEST(SavedRecordParse, FaultsNameTheField) {
  const std::string good = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,1,3000,87.45,0.70,231.07,30,40,40";
  // The base line must parse, so that each fault below comes from the one field that was replaced.
  ASSERT_TRUE(parseSavedRecord(good).record);
  // Replaces one field by walking past that many commas: field 12 starts after the twelfth. The
  // last field, 38, has no comma behind it, so nothing is appended after the new text.
  auto withField = [&](int field, const std::string& text) {
    size_t start = 0;
    for (int i = 0; i < field; ++i) start = good.find(',', start) + 1;
    size_t end = good.find(',', start);
    return good.substr(0, start) + text + (end == std::string::npos ? "" : good.substr(end));
  };
  struct Case {
    std::string text;
    std::string fault;
  };
  // The field count is checked before the contents, so "87,45" is reported as a 40th field and not
  // as a bad number. Forms the C library readers would accept, such as "+1", " 1" and "1e5", are
  // faults here. A well-formed number too large for its type gets the range message instead.
  const Case cases[] = {
      {"", "it is empty"},
      {good.substr(0, good.rfind(',')), "it has 38 fields, 39 expected"},
      {good + ",40", "it has 40 fields, 39 expected"},
      {withField(33, "87,45"), "it has 40 fields, 39 expected"},
      {withField(12, "x"), "field 12 \"x\" is not a whole number"},
      {withField(5, "1.5"), "field 5 \"1.5\" is not a whole number"},
      {withField(7, ""), "field 7 \"\" is not a whole number"},
      {withField(0, "+1"), "field 0 \"+1\" is not a whole number"},
      {withField(0, " 1"), "field 0 \" 1\" is not a whole number"},
      {withField(36, "-"), "field 36 \"-\" is not a whole number"},
      {withField(32, "99999999999"), "field 32 \"99999999999\" is out of range"},
      {withField(33, "1e5"), "field 33 \"1e5\" is not a decimal number"},
      {withField(34, ".5"), "field 34 \".5\" is not a decimal number"},
      {withField(35, "5."), "field 35 \"5.\" is not a decimal number"},
      {withField(37, "nan"), "field 37 \"nan\" is not a decimal number"},
      {withField(38, "1" + std::string(50, '0')), "field 38 \"1" + std::string(50, '0') + "\" is out of range"},
  };
  for (const Case& c : cases) {
    auto parsed = parseSavedRecord(c.text);
    EXPECT_FALSE(parsed.record) << c.text;
    EXPECT_EQ(parsed.fault, c.fault) << c.text;
  }
  // Negative whole numbers and decimals without a fraction are numbers of their kind.
  auto parsed = parseSavedRecord(withField(36, "-5"));
  ASSERT_TRUE(parsed.record) << parsed.fault;
  EXPECT_EQ(parsed.record->mp, -5);
  parsed = parseSavedRecord(withField(33, "-72"));
  ASSERT_TRUE(parsed.record) << parsed.fault;
  EXPECT_EQ(parsed.record->posX, -72.0f);
}

}  // namespace
}  // namespace kelso
