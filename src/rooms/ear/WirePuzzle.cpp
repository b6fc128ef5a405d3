/*
 * Runs four wire drawings one after another on a sideways board. Next_Line_Joint_Process() picks
 * the wire by the board's tag and shows its arrow; currentWire() goes by that visible arrow, so
 * touches do nothing while none shows. press() starts a segment at the armed waypoint, drag()
 * draws it and carries on to the next, and lift() drops an unfinished line. The last waypoint
 * leads to finish(), whose action on the cable calls Next_Line_Joint_Process() again, until no
 * wire is left and `solved` is called.
 */
#include "rooms/ear/WirePuzzle.h"

#include "rooms/ear/Board.h"

#include <algorithm>
#include <span>

namespace clinic {

namespace {

struct Piece {
    const char* picture;
    Vec2 at;
};

struct WirePlan {
    Piece cable;
    Piece arrow;
    // Refers to one of the route arrays below, which live as long as the program. A route may have
    // at most four points, as the puzzle has three lines to draw it with.
    std::span<const Vec2> route;
    const char* wholePicture;
    Vec2 sparklesAt; ///< A compressed point; the others are on the board.
};

constexpr std::array<Vec2, 4> route1{{{202, 427}, {332, 427}, {332, 253}, {427, 254}}};
constexpr std::array<Vec2, 4> route2{{{327, 153}, {456, 153}, {458, 381}, {637, 382}}};
constexpr std::array<Vec2, 4> route3{{{198, 245}, {320, 244}, {320, 438}, {466, 437}}};
constexpr std::array<Vec2, 2> route4{{{168, 98}, {572, 98}}};

constexpr std::array plans{
    WirePlan{{"Ear_Screen_wire_1.png", {414, 271}},
             {"Ear_Screen_wire_1_arrow.png", {315, 341}},
             route1,
             "Ear_Screen_wire_1_fullwire.png",
             {305, 522}},
    WirePlan{{"Ear_Screen_wire_2.png", {411, 255}},
             {"Ear_Screen_wire_2_arrow.png", {482, 268}},
             route2,
             "Ear_Screen_wire_2_fullwire.png",
             {315, 525}},
    WirePlan{{"Ear_Screen_wire_3.png", {411, 265}},
             {"Ear_Screen_wire_3_arrow.png", {332, 342}},
             route3,
             "Ear_Screen_wire_3_full.png",
             {395, 670}},
    WirePlan{{"Ear_Screen_wire_4.png", {411, 265}},
             {"Ear_Screen_wire_4_arrow.png", {370, 98}},
             route4,
             "Ear_Screen_wire_4_full.png",
             {125, 640}},
};

constexpr float lineRadius = 4;
/// How long a finished drawing stays before the whole wire takes its place.
constexpr float lingerSeconds = 0.5f;

/// Lines join a waypoint a little above its middle.
Vec2 jointOf(const Sprite& waypoint)
{
    return waypoint.position() + Vec2{0, 3};
}

std::vector<Sprite*> addWaypoints(Sprite& board, std::span<const Vec2> route)
{
    std::vector<Sprite*> waypoints;
    for (const Vec2 point : route) {
        // Drawing can start at the first waypoint alone; fixSegment() arms the inner ones as they
        // are reached.
        const int tag = waypoints.empty() ? armedTag : unarmedTag;
        waypoints.push_back(
            &board.add(sprite("Ear_Screen_indication_arrow_green.png").at(point).tagged(tag).hidden().z(2)));
    }
    return waypoints;
}

} // namespace

WirePuzzle::WirePuzzle(TreatmentRoom& room, HandHint& hint, Callback solved)
    : board(room.add(sidewaysBoard(room, "Ear_Screen_2_Original.png").tagged(1))), hint(hint), solved(std::move(solved))
{
    for (const WirePlan& plan : plans)
        wires.push_back({
            .cable = board.add(sprite(plan.cable.picture).at(plan.cable.at)),
            .arrow = board.add(sprite(plan.arrow.picture).at(plan.arrow.at).hidden()),
            .waypoints = addWaypoints(board, plan.route),
            .mend = sequence(animate({plan.wholePicture}, 0.01f), room.praise(), room.sparkles(plan.sparklesAt)),
        });
    for (Lines*& line : lines)
        line = &board.add(make<Lines>().z(1));
}

void WirePuzzle::open()
{
    board.show();
    Next_Line_Joint_Process();
}

void WirePuzzle::Next_Line_Joint_Process()
{
    // The tag starts at 1, so the first call gets 0 here and leaves the tag at 2. After the fourth
    // wire the tag is 5, which gives 4, and the puzzle is solved.
    const auto mended = static_cast<std::size_t>(board.tag() - 1);
    const bool allMended = mended == wires.size();
    for (Lines* line : lines) {
        line->clear();
        // finish() has hidden the lines it used, so they have to be shown again for the next wire.
        line->setVisible(!allMended);
    }
    if (allMended) {
        solved();
        return;
    }
    board.setTag(board.tag() + 1);
    wires[mended].arrow.show();
    wires[mended].arrow.run(forever(fadeTo(1.5f, 160), fadeIn(1.5f)));
}

const WirePuzzle::Wire* WirePuzzle::currentWire() const
{
    const auto found = std::ranges::find_if(wires, [](const Wire& wire) { return wire.arrow.visible(); });
    return found == wires.end() ? nullptr : &*found;
}

void WirePuzzle::press(Vec2 finger)
{
    const Wire* wire = currentWire();
    if (!wire)
        return;
    for (std::size_t segment = 0; segment + 1 < wire->waypoints.size(); ++segment) {
        Sprite& start = *wire->waypoints[segment];
        if (start.tag() == armedTag && start.isUnder(finger)) {
            CallSound(cue::taken);
            start.show();
            activeSegment = segment;
            lines[segment]->clear();
        }
    }
}

void WirePuzzle::drag(Vec2 finger)
{
    const Wire* wire = currentWire();
    if (!wire || !activeSegment)
        return;
    const std::size_t segment = *activeSegment;
    if (wire == &wires.front() && segment == 0)
        hint.dismiss();

    if (wire->waypoints[segment + 1]->isUnder(finger)) {
        CallSound(cue::taken);
        // On true the same drag goes on from the waypoint just reached. On false finish() has
        // already reset activeSegment, and it must stay so.
        if (fixSegment(*wire, segment))
            activeSegment = segment + 1;
    } else {
        drawSegment(*wire, segment, board.fromWindow(finger));
    }
}

void WirePuzzle::lift(Vec2 finger)
{
    const Wire* wire = currentWire();
    if (!wire || !activeSegment)
        return;
    const std::size_t segment = *activeSegment;
    activeSegment.reset();

    if (wire->waypoints[segment + 1]->isUnder(finger)) {
        fixSegment(*wire, segment);
        return;
    }
    lines[segment]->clear();
    // Later starting points stay, as they are also the ends of fixed segments. The start keeps its
    // armed tag, so the segment can be tried again.
    if (segment == 0)
        wire->waypoints.front()->hide();
}

void WirePuzzle::drawSegment(const Wire& wire, std::size_t segment, Vec2 to)
{
    lines[segment]->clear();
    lines[segment]->addSegment({jointOf(*wire.waypoints[segment]), to, lineRadius, white});
}

bool WirePuzzle::fixSegment(const Wire& wire, std::size_t segment)
{
    Sprite& end = *wire.waypoints[segment + 1];
    end.show();
    drawSegment(wire, segment, jointOf(end));
    // The armed tag passes from the start of the segment to its end, so a fixed line cannot be
    // drawn anew.
    wire.waypoints[segment]->setTag(unarmedTag);

    if (&end == wire.waypoints.back()) {
        finish(wire);
        return false;
    }
    end.setTag(armedTag);
    return true;
}

void WirePuzzle::finish(const Wire& wire)
{
    activeSegment.reset();
    wire.arrow.stopActions();
    wire.arrow.hide();

    const Action linger = sequence(delay(lingerSeconds), hide());
    // One line fewer than there are waypoints: three for a route of four points, one for the last
    // wire's two.
    for (Lines* line : std::span(lines).first(wire.waypoints.size() - 1))
        line->run(linger);
    for (Sprite* waypoint : wire.waypoints)
        waypoint->run(linger);
    // The first delay equals the linger, so the whole wire appears as the drawing goes. The
    // callback holds `this`, so the puzzle must stay at its address while the action runs.
    wire.cable.run(sequence(delay(lingerSeconds), wire.mend, delay(1.5f), call([this] { Next_Line_Joint_Process(); })));
}

} // namespace clinic
