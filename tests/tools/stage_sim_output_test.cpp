// What a run leaves behind besides its summary: the grids in the trace, texts as valid JSON,
// and the picture of the field.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "tests/tools/sim_runner.h"
#include "tests/tools/trace_json.h"

namespace {

int cellOf(const QJsonObject& line, const char* grid, int c, int r) {
    return line.value(grid).toArray().at(c).toArray().at(r).toInt(-99999);
}

TEST(StageSimOutput, GridsFollowTheTextsIndexedByColumnThenRow) {
    SimFixture sim;
    // The resting ball at (200, 366) probes [5][19] (x - 5) and [6][19] (x + 5) every tick.
    const auto map = sim.writeMap(
        "stage.dat", {{{5, 19}, 27}, {{6, 19}, 1}, {{0, 50}, 7}, {{10, 20}, 18}, {{3, 17}, 1}});
    const SimRun run = sim.run({map, "--ticks", "2", "--grids", "--trace", "-"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const auto lines = run.outLines();
    ASSERT_EQ(lines.size(), 3u);

    // The grids come last, in this order.
    const std::string& raw = lines[0];
    const auto author = raw.find("\"stage_author\":");
    const auto block = raw.find(",\"block\":[[");
    const auto fx = raw.find(",\"block_fx\":[[");
    const auto pt = raw.find(",\"block_pt\":[[");
    ASSERT_NE(block, std::string::npos);
    EXPECT_LT(author, block);
    EXPECT_LT(block, fx);
    EXPECT_LT(fx, pt);
    EXPECT_EQ(raw.find(", "), std::string::npos);
    EXPECT_EQ(raw.find(": "), std::string::npos);

    const QJsonObject first = traceObject(lines[0]);
    for (const char* grid : {"block", "block_fx", "block_pt"}) {
        const QJsonArray columns = first.value(grid).toArray();
        ASSERT_EQ(columns.size(), 20) << grid;
        for (const auto& column : columns) EXPECT_EQ(column.toArray().size(), 100) << grid;
    }
    // Tick 1: the probes hit the 27 (combo 1, 30 points, popup 700) and the 1 (combo 2, 2
    // points, break 1); the loaded cells stand where the map put them, margin included.
    EXPECT_EQ(cellOf(first, "block", 5, 19), 0);
    EXPECT_EQ(cellOf(first, "block", 6, 19), 0);
    EXPECT_EQ(cellOf(first, "block_fx", 5, 19), 700);
    EXPECT_EQ(cellOf(first, "block_fx", 6, 19), 1);
    EXPECT_EQ(cellOf(first, "block", 0, 50), 7);
    EXPECT_EQ(cellOf(first, "block", 10, 20), 18);
    EXPECT_EQ(cellOf(first, "block", 3, 17), 1);
    EXPECT_EQ(cellOf(first, "block", 17, 3), 0);
    EXPECT_EQ(first.value("score").toInt(), 32);

    // Tick 2: the popup's first frame takes combo (1, after the bar) x 100.
    const QJsonObject second = traceObject(lines[1]);
    EXPECT_EQ(cellOf(second, "block_fx", 5, 19), 701);
    EXPECT_EQ(cellOf(second, "block_pt", 5, 19), 100);
    EXPECT_EQ(cellOf(second, "block_fx", 6, 19), 2);

    EXPECT_EQ(lines[2], "ticks=2 score=32 hp=3 time_left=150 outcome=running");
}

TEST(StageSimOutput, NoGridsUnlessAsked) {
    SimFixture sim;
    const auto map = sim.writeMap("stage.dat", {{{5, 5}, 1}});
    const SimRun run = sim.run({map, "--ticks", "1", "--trace", "-"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const QJsonObject line = traceObject(run.outLines().at(0));
    EXPECT_EQ(line.value("tick").toInt(), 1);
    EXPECT_TRUE(line.contains("stage_author"));
    EXPECT_FALSE(line.contains("block"));
}

TEST(StageSimOutput, TextsStayValidJson) {
    SimFixture sim;
    // A tab, a control byte, a quote and a backslash in the title; a byte that is no Shift-JIS
    // character in the author.
    const auto map = sim.writeMap("stage.dat", {{{5, 5}, 1}}, "a\tb\x01\"c\\", "z\x80");
    const SimRun run = sim.run({map, "--ticks", "1", "--trace", "-"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const QJsonObject line = traceObject(run.outLines().at(0));
    ASSERT_FALSE(line.isEmpty()) << run.out;
    EXPECT_EQ(line.value("stage_title").toString(), QString::fromUtf8("a\tb\x01\"c\\"));
    EXPECT_EQ(line.value("stage_author").toString(), QString::fromUtf8("z\xEF\xBF\xBD"));
    EXPECT_EQ(line.value("banner_1").toString(), QString::fromUtf8("『a\tb\x01\"c\\』"));
}

TEST(StageSimOutput, PictureShowsTheLastFieldDrawn) {
    SimFixture sim;
    // A light blue 18 in [5][5]: x 160..199, y 80..99.
    const auto map = sim.writeMap("stage.dat", {{{5, 5}, 18}});
    const SimRun run = sim.run({map, "--ticks", "3", "--png", "field.png"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.summary(), "ticks=3 score=0 hp=3 time_left=150 outcome=running");

    const QImage field(QString::fromStdString(sim.path("field.png")));
    ASSERT_FALSE(field.isNull());
    EXPECT_EQ(field.size(), QSize(400, 400));
    EXPECT_EQ(QColor(field.pixel(180, 90)), QColor(121, 188, 255));   // the block's middle
    EXPECT_EQ(QColor(field.pixel(160, 80)), QColor(0, 0, 0));         // its black outline
    EXPECT_EQ(QColor(field.pixel(20, 200)), QColor(0, 0, 0));         // empty field
    EXPECT_EQ(QColor(field.pixel(200, 369)), QColor(192, 192, 192));  // the bar at rest
}

TEST(StageSimOutput, PictureThatCannotBeWrittenFails) {
    SimFixture sim;
    const auto map = sim.writeMap("stage.dat", {{{5, 5}, 18}});
    const SimRun run = sim.run({map, "--ticks", "1", "--png", "no-such-folder/field.png"});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("no-such-folder/field.png"), std::string::npos) << run.err;
}

}  // namespace
