/*
 * Reads commands a line at a time, carries each out on the game and answers with one JSON object.
 * Words splits a line and throws on missing or surplus words. A failed command puts its message
 * into the answer, and the script goes on with the next line. Success or failure, the answer also
 * tells the scene, the loops still playing and the events since the last answer.
 */
#include "playtest/Commands.h"

#include <nlohmann/json.hpp>

#include <iostream>
#include <sstream>

namespace clinic {

namespace {

using Json = nlohmann::ordered_json;

constexpr float longestWait = 3600;
constexpr Box withinReach{{-20000, -20000}, {20000, 20000}};

class Words {
public:
    explicit Words(const std::string& line) : words(line) {}

    template <class Value>
    Value next(const char* what)
    {
        // Reads only as far as the value goes: from "12abc" an int takes 12 and leaves "abc",
        // which last then rejects through end.
        Value value{};
        if (!(words >> value))
            throw std::runtime_error(std::string("expected ") + what);
        return value;
    }

    template <class Value>
    Value last(const char* what)
    {
        auto value = next<Value>(what);
        end();
        return value;
    }

    Vec2 lastPoint()
    {
        // Braces make x be read before y; as arguments of an ordinary function call, the two could
        // be read in either order.
        const Vec2 point{next<float>("x"), last<float>("y")};
        if (!withinReach.contains(point))
            throw std::runtime_error("the point is too far from the window");
        return point;
    }

    /// A file name may have spaces in it.
    std::string rest(const char* what)
    {
        std::string text;
        // Skips the spaces after the command but keeps those inside the name. With nothing left on
        // the line, the read fails and this throws.
        if (!std::getline(words >> std::ws, text))
            throw std::runtime_error(std::string("expected ") + what);
        return text;
    }

    void end()
    {
        if (std::string extra; words >> extra)
            throw std::runtime_error("did not expect " + extra);
    }

private:
    std::istringstream words;
};

Json describe(const Node& node)
{
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    const Transform to = node.toWindow();
    // A node with no parent gives 0 as its parent, and a node that is no sprite gives an empty
    // picture. The six numbers of toWindow are the x and y of the transform's three columns in
    // turn.
    return {{"id", node.id()},
            {"parent", node.parent() ? node.parent()->id() : 0},
            {"picture", sprite ? sprite->picture() : ""},
            {"x", node.position().x},
            {"y", node.position().y},
            {"w", node.size().x},
            {"h", node.size().y},
            {"shown", node.shown()},
            {"opacity", node.opacity()},
            {"tag", node.tag()},
            {"toWindow", {to[0].x, to[0].y, to[1].x, to[1].y, to[2].x, to[2].y}}};
}

void carryOut(Game& game, Words words, Json& answer)
{
    const auto command = words.next<std::string>("a command");
    if (command == "open") {
        game.open(words.last<std::string>("a scene's class"));
    } else if (command == "down") {
        game.down(words.lastPoint());
    } else if (command == "move") {
        game.move(words.lastPoint());
    } else if (command == "up") {
        game.up(words.lastPoint());
    } else if (command == "back") {
        words.end();
        game.back();
    } else if (command == "wait") {
        const auto seconds = words.last<float>("seconds");
        if (seconds < 0 || seconds > longestWait)
            throw std::runtime_error("a wait lasts from no time to an hour");
        game.wait(seconds);
    } else if (command == "set") {
        // Read in a statement of its own, because the order in which a call's arguments are
        // evaluated is not fixed, and the name stands before the number.
        const auto name = words.next<std::string>("a name");
        game.set(name, words.last<int>("an integer"));
    } else if (command == "get") {
        const int value = game.get(words.last<std::string>("a name"));
        answer["value"] = value;
    } else if (command == "nodes") {
        words.end();
        game.scene().visit([&](const Node& node) { answer["nodes"].push_back(describe(node)); });
    } else if (command == "shot") {
        game.shot(words.rest("a file"));
    } else {
        throw std::runtime_error("there is no command " + command);
    }
}

} // namespace

void runScript(Game& game, std::istream& lines, std::ostream& answers)
{
    for (std::string line; std::getline(lines, line);) {
        Json answer;
        // Only runtime errors become answers. Another kind of exception, such as std::bad_cast,
        // leaves runScript and ends the session.
        try {
            carryOut(game, Words(line), answer);
        } catch (const std::runtime_error& failure) {
            answer["error"] = failure.what();
        }
        answer["scene"] = game.sceneName();
        answer["loops"] = game.loops();
        answer["events"] = game.takeEvents();
        // An indent of -1 keeps the answer on one line. Bytes that are not valid UTF-8, perhaps
        // echoed from an unknown command, are replaced where dump would otherwise throw. The flush
        // lets a program that waits for each answer read it at once.
        answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
}

} // namespace clinic
