// Values placed into a translated text, and the catalogue a program installs.
#include <gtest/gtest.h>

#include <string>

#include "platform/translation.h"

namespace {

struct Placing {
    const char* text;
    std::initializer_list<std::string_view> values;
    const char* expected;
};

// A translation may put the values in another order, and a value is taken as it is: a value that
// holds a marker is not filled again.
TEST(FillPlaces, PutsEachValueWhereItsMarkerStands) {
    const Placing cases[] = {
        {"%1面までクリアしている", {"3"}, "3面までクリアしている"},
        {"Courses cleared: %1", {"3"}, "Courses cleared: 3"},
        {"%2 シード中 %1 でクリア", {"4", "5"}, "5 シード中 4 でクリア"},
        {"%1%1", {"7"}, "77"},
        {"a value of %1", {"%2"}, "a value of %2"},
        {"no marker", {"x"}, "no marker"},
        {"%3 has no value", {"a"}, "%3 has no value"},
        {"100%", {"a"}, "100%"},
        {"%0 and %a", {"a"}, "%0 and %a"},
        {"TIME > %1秒", {"-1"}, "TIME > -1秒"},
    };
    for (const Placing& c : cases) EXPECT_EQ(fillPlaces(c.text, c.values), c.expected) << c.text;
}

class Catalogue : public testing::Test {
  protected:
    void TearDown() override { installCatalogue({}); }
};

TEST_F(Catalogue, WithoutOneTheSourceIsShown) {
    EXPECT_EQ(translate("window", "初期化"), "初期化");
    EXPECT_EQ(translate("window", std::string_view("クリア")), "クリア");
}

TEST_F(Catalogue, AnInstalledOneAnswersWithItsContextAndUntilRemoved) {
    installCatalogue([](const char* context, const char* source) {
        return std::string(context) + ":" + source;
    });
    EXPECT_EQ(translate("window", "初期化"), "window:初期化");
    EXPECT_EQ(translate("status", "初期化"), "status:初期化");  // answers are kept by context too
    // A text held in a table (not NUL-terminated where it ends) is looked up as a whole.
    std::string_view table = "クリア and more";
    EXPECT_EQ(translate("window", table.substr(0, 9)), "window:クリア");
    // Another catalogue answers at once, not the one before it.
    installCatalogue([](const char*, const char* source) { return std::string("new ") + source; });
    EXPECT_EQ(translate("window", "初期化"), "new 初期化");
    installCatalogue({});
    EXPECT_EQ(translate("window", "初期化"), "初期化");
}

}  // namespace
