/*
 * Checks where nodes lie, what they cover, and in which order and batches they are drawn. The
 * numbers follow from two pictures, wide.png at 40 by 20 and small.png at 10 by 10, and from nodes
 * being centred on their position unless the anchor says otherwise. Geometry is read from the
 * nodes themselves, while drawing is read from the vertices and batches that the stage composes.
 */
#include "support/BareStage.h"

namespace clinic {
namespace {

using Nodes = BareStage;

TEST_F(Nodes, ChildrenCountFromTheParentsLowerLeftCornerAndTurnClockwiseWithIt)
{
    auto& parent = screen.add(sprite("wide.png").at(100, 100));
    auto& child = parent.add(sprite("small.png").at(40, 20));
    // The parent's lower left corner is at (80, 90), so a child at (40, 20) is centred on its
    // upper right corner.
    EXPECT_THAT(centreOf(child), isNear({120, 110}));

    parent.setAnchor({0, 0});
    EXPECT_THAT(centreOf(child), isNear({140, 120}));

    parent.setRotation(90);
    parent.setScale(2);
    // Doubled, the child's offset (40, 20) becomes (80, 40), and a clockwise quarter turn makes it
    // (40, -80) from the anchor at (100, 100). The child's box is now 20 wide and reaches from x
    // 130 to 150.
    EXPECT_THAT(centreOf(child), isNear({140, 20}));
    EXPECT_THAT(parent.fromWindow({140, 20}), isNear({40, 20}));
    EXPECT_TRUE(child.isUnder({149, 29}));
    EXPECT_FALSE(child.isUnder({151, 29}));
}

TEST_F(Nodes, AFlipLeavesChildrenWhereTheyAreButANegativeScaleMirrorsThem)
{
    auto& parent = screen.add(sprite("wide.png").at(100, 100).flippedX().flippedY());
    auto& child = parent.add(sprite("small.png").at(40, 20));
    EXPECT_THAT(centreOf(child), isNear({120, 110}));
    parent.setScale({-1, 1});
    // The scale mirrors about the parent's centre, so 20 to the right becomes 20 to the left. A
    // flip turns only the picture and leaves the child's place alone.
    EXPECT_THAT(centreOf(child), isNear({80, 110}));
}

TEST_F(Nodes, OrderIsByZThenByAddingWithNegativeZBehindTheParent)
{
    screen.setName("parent");
    for (const auto& [name, z] : {std::pair{"top", 5}, {"first", 0}, {"behind", -1}, {"second", 0}})
        screen.add(make<Node>().z(z)).setName(name);
    // The visit follows the drawing order, so a child with negative z comes before the parent
    // itself.
    screen.visit([&](const Node& node) { diary.push_back(node.name()); });
    EXPECT_THAT(diary, ElementsAre("behind", "parent", "first", "second", "top"));
}

TEST_F(Nodes, ABoxHoldsTheTransformedPictureWithItsEdgesEvenWhenHidden)
{
    auto& node = screen.add(sprite("wide.png").at(100, 100).hidden());
    EXPECT_EQ(node.tag(), -1);
    // The box reaches from (80, 90) to (120, 110) and its edges belong to it. For the same reason
    // it meets the small sprite below, whose left edge is also at 120.
    EXPECT_TRUE(node.isUnder({120, 110}));
    EXPECT_FALSE(node.isUnder({120.1f, 110}));
    EXPECT_TRUE(node.meets(screen.add(sprite("small.png").at(125, 100))));

    node.setRotation(90);
    EXPECT_THAT(node.box().size(), isNear({20, 40}));
    node.setPicture("small.png");
    EXPECT_THAT(node.box().size(), isNear({10, 10}));

    // A box without area contains nothing and meets nothing, not even at its own centre.
    node.setScale(0);
    EXPECT_FALSE(node.isUnder({100, 100}));
    EXPECT_FALSE(node.meets(screen.add(sprite("wide.png").at(100, 100))));
}

TEST_F(Nodes, HidingPassesToChildrenButOpacityAndColourDoNot)
{
    auto& container = screen.add(sprite("wide.png").at(100, 100).opacity(0).tinted(black));
    container.add(sprite("small.png"));
    const auto& vertices = stage.compose().vertices();
    // The transparent container adds no vertices, so the six are the child's alone, and they keep
    // plain white at full opacity.
    ASSERT_EQ(vertices.size(), 6);
    EXPECT_EQ(vertices.front().paint, paintOf(white, fullOpacity));

    container.hide();
    EXPECT_THAT(stage.compose().vertices(), IsEmpty());
}

TEST_F(Nodes, SpritesOfOnePictureShareABatchAndThoseOffScreenAreLeftOut)
{
    for (const float x : {10.f, 50.f, 90.f, 500.f})
        screen.add(sprite("small.png").at(x, 100));
    const auto& batches = stage.compose().batches();
    ASSERT_EQ(batches.size(), 1);
    // The sprite at x 500 lies outside the window, which leaves three sprites of six vertices each
    // in the one batch.
    EXPECT_EQ(batches.front().count, 3 * 6);
}

} // namespace
} // namespace clinic
