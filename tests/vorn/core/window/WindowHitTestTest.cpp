/*
 * Checks the geometry that decides which part of a frameless window a point belongs to and which
 * edges a resize from there moves. expectHits() runs tables of points through windowHitTest() for
 * one window size, with the border and resizability varied by each test. No window is created.
 */
#include "core/window/WindowHitTest.h"

#include <gtest/gtest.h>

using vorn::core::HitCode;
using vorn::core::resizeEdges;
using vorn::core::windowHitTest;

namespace {

struct Case {
    int x, y;
    HitCode code;
};

void expectHits(const char* what, int border, bool resizable, std::initializer_list<Case> cases)
{
    const QSize size(1100, 700);
    // Covers 8 to 957 across and 8 to 42 down, as QRect counts from its first pixel.
    const QRect caption(8, 8, size.width() - 150, 35);
    for (const Case& c : cases)
        EXPECT_EQ(windowHitTest({c.x, c.y}, size, border, resizable, caption), c.code)
            << what << " at " << c.x << "," << c.y;
}

} // namespace

TEST(WindowHitTest, NormalWindowResizesFromItsEightPixelBand)
{
    // The band includes 8 and wins over the caption there, so 8,8 is a corner and 9,9 the first
    // caption point. The far limits 1100 and 700 still belong to the band, while -1 and 1101 count
    // as client.
    expectHits("normal", 8, true,
               {{3, 3, HitCode::TopLeft},        {8, 8, HitCode::TopLeft},       {500, 4, HitCode::Top},
                {1097, 3, HitCode::TopRight},    {3, 300, HitCode::Left},        {1096, 300, HitCode::Right},
                {4, 696, HitCode::BottomLeft},   {500, 695, HitCode::Bottom},    {1100, 700, HitCode::BottomRight},
                {9, 9, HitCode::Caption},        {9, 42, HitCode::Caption},      {957, 20, HitCode::Caption},
                {958, 20, HitCode::Client},      {1000, 20, HitCode::Client},    {9, 43, HitCode::Client},
                {500, 400, HitCode::Client},     {-1, 300, HitCode::Client},     {1101, 300, HitCode::Client}});
}

TEST(WindowHitTest, NotResizableHasOnlyCaptionAndClient)
{
    // Without the band, 8,8 falls to the caption, and points outside the caption are client.
    expectHits("not resizable", 8, false,
               {{3, 3, HitCode::Client}, {8, 8, HitCode::Caption}, {3, 300, HitCode::Client},
                {9, 9, HitCode::Caption}, {1099, 699, HitCode::Client}});
}

TEST(WindowHitTest, MaximisedKeepsOnlyTheOutermostRowAndColumn)
{
    // With a border of 0 only the limits themselves resize, so 1,1 is already client.
    expectHits("maximised", 0, true,
               {{0, 0, HitCode::TopLeft},    {500, 0, HitCode::Top},    {1100, 0, HitCode::TopRight},
                {0, 300, HitCode::Left},     {1100, 300, HitCode::Right}, {0, 700, HitCode::BottomLeft},
                {500, 700, HitCode::Bottom}, {1, 1, HitCode::Client},   {9, 9, HitCode::Caption}});
}

TEST(WindowHitTest, EachBandMovesItsEdges)
{
    // A corner yields two edges, a side one, and the other areas an empty set.
    EXPECT_EQ(resizeEdges(HitCode::TopLeft), Qt::TopEdge | Qt::LeftEdge);
    EXPECT_EQ(resizeEdges(HitCode::Right), Qt::Edges(Qt::RightEdge));
    EXPECT_EQ(resizeEdges(HitCode::BottomRight), Qt::BottomEdge | Qt::RightEdge);
    EXPECT_EQ(resizeEdges(HitCode::Caption), Qt::Edges());
    EXPECT_EQ(resizeEdges(HitCode::Client), Qt::Edges());
}
