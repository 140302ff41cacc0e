/*
 * Runs the playtest script parser on short texts and checks the commands or the error that come
 * back, without carrying out any command. Two tests parse whole scripts and look at chosen fields
 * of the result; the third tries bad lines one at a time. They share one helper, and an error left
 * empty is what counts as success.
 */
#include <gtest/gtest.h>

#include "Script.h"

using playtest::Command;
using playtest::Condition;

namespace {
// Only the text varies from call to call. The caller owns `error` and hands it in empty, so that a
// value in it afterwards comes from this parse.
std::vector<Command> parse(const std::string& text, std::optional<playtest::ParseError>& error) {
    return playtest::parseText(text, "t.play", ".", error);
}
}  // namespace

TEST(Script, ReadsEveryFormWithCommentsAndQuotedStrings) {
    std::optional<playtest::ParseError> error;
    auto c = parse(R"(# a comment
wait 1.5
tap SelectMission_Mobile(8)   # tap by handler
hold Gas 2
stick 0.5 -1 3
set removeAds 1
set AdVanish "False"
until text Cash "50 # not a comment" within 4
expect key Coins 50
expect log "scene \"Menu\""
clock -25
)",
                   error);
    ASSERT_FALSE(error) << error->message;
    // The comment line yields no command, so eleven lines give ten. A wrong count must stop the
    // test, as the checks below index up to 9.
    ASSERT_EQ(c.size(), 10u);
    EXPECT_EQ(c[1].name, "SelectMission_Mobile(8)");
    EXPECT_EQ(c[3].kind, Command::Kind::Stick);
    EXPECT_DOUBLE_EQ(c[3].y, -1);
    // The quotes set this flag: the bare 1 leaves it false, the quoted False makes it true.
    EXPECT_FALSE(c[4].textValue);
    EXPECT_TRUE(c[5].textValue);
    EXPECT_EQ(c[5].text, "False");
    EXPECT_EQ(c[6].condition.kind, Condition::Kind::Text);
    // Inside quotes a # belongs to the string; after the tap above it starts a comment.
    EXPECT_EQ(c[6].condition.value, "50 # not a comment");
    EXPECT_DOUBLE_EQ(c[6].within, 4);
    EXPECT_EQ(c[8].condition.value, "scene \"Menu\"");
    EXPECT_DOUBLE_EQ(c[9].number, -25);
    EXPECT_EQ(c[9].line, 11);
}

TEST(Script, ReadsTheCommandsThatMoveThePlayer) {
    std::optional<playtest::ParseError> error;
    auto c = parse(R"(go Checkpost
go Police_Car within 20
follow Car 30
place GarageSpot1
until near Checkpost 6.5 within 150
monkey 600 sparing Menu_Func PauseBt
expect inside BorderArea
face VillianAI
face Boy within 2
)",
                   error);
    ASSERT_FALSE(error) << error->message;
    ASSERT_EQ(c.size(), 9u);
    EXPECT_EQ(c[0].kind, Command::Kind::Go);
    EXPECT_EQ(c[0].name, "Checkpost");
    // The line gives no `within`, so this is the default for go; face has its own, 5, checked
    // below.
    EXPECT_DOUBLE_EQ(c[0].within, 120);
    EXPECT_DOUBLE_EQ(c[1].within, 20);
    EXPECT_EQ(c[2].kind, Command::Kind::Follow);
    EXPECT_DOUBLE_EQ(c[2].number, 30);
    EXPECT_EQ(c[3].kind, Command::Kind::Place);
    EXPECT_EQ(c[3].name, "GarageSpot1");
    EXPECT_EQ(c[4].condition.kind, Condition::Kind::Near);
    EXPECT_DOUBLE_EQ(c[4].condition.metres, 6.5);
    EXPECT_DOUBLE_EQ(c[4].within, 150);
    EXPECT_EQ(c[5].kind, Command::Kind::Monkey);
    EXPECT_DOUBLE_EQ(c[5].number, 600);
    EXPECT_EQ(c[5].spared, (std::vector<std::string>{"Menu_Func", "PauseBt"}));
    EXPECT_EQ(c[6].condition.kind, Condition::Kind::Inside);
    EXPECT_EQ(c[6].condition.name, "BorderArea");
    EXPECT_EQ(c[7].kind, Command::Kind::Face);
    EXPECT_EQ(c[7].name, "VillianAI");
    EXPECT_DOUBLE_EQ(c[7].within, 5);
    EXPECT_DOUBLE_EQ(c[8].within, 2);
}

TEST(Script, ALineThatCannotBeParsedIsAnErrorWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"jump 3", "unknown command"},
        {"wait", "takes a number"},
        {"wait -1", "at least 0"},
        {"wait soon", "takes a number"},
        {"tap", "takes a name"},
        {"hold Gas", "seconds"},
        {"stick 1 0", "X Y SECONDS"},
        {"expect", "condition is missing"},
        {"expect shiny X", "unknown condition"},
        {"expect text Cash 50", "quoted text"},
        {"expect log Menu", "quoted"},
        {"until shown X within", "within takes seconds"},
        {"tap A B", "unexpected"},
        {"set Coins", "key and a value"},
        {"tap \"open", "not closed"},
        {"include missing.play", "cannot read"},
        {"go", "takes a name"},
        {"go \"Checkpost\"", "takes a name"},
        {"go Checkpost within", "within takes seconds"},
        {"go Checkpost within 0", "within takes seconds"},
        {"go Checkpost soon", "unexpected"},
        {"follow Car", "name and seconds"},
        {"follow Car -3", "name and seconds"},
        {"place", "takes a name"},
        {"place A B", "unexpected"},
        {"face", "takes a name"},
        {"face VillianAI within 0", "within takes seconds"},
        {"face VillianAI soon", "unexpected"},
        {"expect near Checkpost", "name and a value"},
        {"monkey 5 sparing", "at least one name"},
        {"expect inside", "name"},
        {"expect near Checkpost far", "name and metres"},
        {"until near Checkpost 0", "name and metres"},
    };
    for (auto [line, message] : cases) {
        std::optional<playtest::ParseError> error;
        parse(std::string("wait 1\n") + line + "\n", error);
        // Must be an assert, because the checks below read through `error`. It ends the whole test
        // at the first line that parses, leaving the later cases untried.
        ASSERT_TRUE(error) << line;
        EXPECT_EQ(error->line, 2) << line;
        EXPECT_NE(error->message.find(message), std::string::npos) << line << ": " << error->message;
    }
}
