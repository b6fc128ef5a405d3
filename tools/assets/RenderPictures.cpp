// Cuts one SVG sheet into the game's pictures: every <symbol> whose id ends in ".png" becomes a file of that name,
// as large as its view box.

#include <CLI/CLI.hpp>
#include <cairo.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

// Filled in from the command line. The sheet, the palette and the output folder are required;
// shapes and list may stay empty.
struct Options {
    fs::path sheet;
    fs::path palette;
    std::vector<fs::path> shapes;
    fs::path out;
    fs::path list;
};

std::string readText(const fs::path& file)
{
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// Stops with the file's name and the byte where parsing failed, so that a mistake in a hand-edited
// sheet can be found.
pugi::xml_document readSvg(const fs::path& file)
{
    pugi::xml_document svg;
    if (const auto parsed = svg.load_file(file.c_str()); !parsed)
        throw std::runtime_error(file.string() + ", byte " + std::to_string(parsed.offset) + ": " +
                                 parsed.description());
    return svg;
}

/// The sheet, the shapes it may use and the palette as one document, which can show any of its symbols.
class Easel {
public:
    // Puts the palette into a style element and all shapes and symbols into defs. What stands in
    // defs is not drawn until a use element refers to it, so the document shows nothing until
    // showing adds one. The references are checked last, when every id is in place.
    Easel(const Options& options, const pugi::xml_document& sheet)
    {
        svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
        svg.append_child("style").text() = readText(options.palette).c_str();
        auto definitions = svg.append_child("defs");
        const auto adopt = [&](const pugi::xml_document& from) {
            // Copies only what is inside the root element, so the source's own size and view box
            // do not come along. The copies are deep, so the source document may go away
            // afterwards.
            for (const auto& child : from.document_element())
                definitions.append_copy(child);
        };
        for (const auto& file : options.shapes)
            adopt(readSvg(file));
        adopt(sheet);
        checkReferences();
    }

    // Renders the document with this one symbol in use onto a transparent image of the view box's
    // size, and writes that as a PNG.
    void paint(const pugi::xml_node& symbol, const fs::path& file)
    {
        const std::string name = symbol.attribute("id").value();
        std::istringstream viewBox(symbol.attribute("viewBox").value());
        double left = 0;
        double top = 0;
        int width = 0;
        int height = 0;
        // Whole numbers are read for the size, so a width of 64.5 is refused: 64 is taken as the
        // width and the height cannot start at ".5".
        if (!(viewBox >> left >> top >> width >> height) || width <= 0 || height <= 0)
            throw std::runtime_error(name + " needs a view box with a whole width and height");

        const std::string text = showing(name, width, height);
        GError* error = nullptr;
        // These owners release the context, then the surface, then the handle, also when an
        // exception leaves the method. A null handle is not passed to g_object_unref.
        const std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
            g_object_unref);
        const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
        const std::unique_ptr<cairo_t, void (*)(cairo_t*)> context(cairo_create(surface.get()), cairo_destroy);
        // As large as the image and as the size that showing writes, so one unit of the view box
        // becomes one pixel.
        const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
        // Without a handle the second call is skipped, so the error is that of whichever call
        // failed.
        if (!handle || !rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error))
            throw std::runtime_error(name + ": " + error->message);
        if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error("cannot write " + file.string());
    }

private:
    /// A mistyped or twice-used id would only leave a hole in some picture, so it stops the build here.
    void checkReferences() const
    {
        std::set<std::string> ids;
        // Ids are kept with a leading "#", the way a reference writes them: the id "cup.png" is
        // stored as "#cup.png" and matches href="#cup.png". insert reports false for an id that is
        // already there.
        for (const auto& id : document.select_nodes("//@id"))
            if (!ids.insert(std::string("#") + id.attribute().value()).second)
                throw std::runtime_error(std::string("two shapes are named ") + id.attribute().value());
        for (const auto& reference : document.select_nodes("//@href"))
            if (!ids.contains(reference.attribute().value()))
                throw std::runtime_error(std::string("no shape is named ") + reference.attribute().value());
    }

    // Returns the document as text with one symbol in use at the given size. The use element is
    // taken out again, so the next picture does not show this one as well.
    std::string showing(const std::string& name, int width, int height)
    {
        auto use = svg.append_child("use");
        use.append_attribute("href") = ("#" + name).c_str();
        for (auto element : {svg, use}) {
            // The root still has the size of the picture before, and appending would add a second
            // attribute of the same name. On the new use element the removal does nothing.
            element.remove_attribute("width");
            element.remove_attribute("height");
            element.append_attribute("width") = width;
            element.append_attribute("height") = height;
        }
        std::ostringstream text;
        document.save(text, "", pugi::format_raw);
        svg.remove_child(use);
        return text.str();
    }

    pugi::xml_document document;
    // A handle into the document above, so it must be declared after it.
    pugi::xml_node svg = document.append_child("svg");
};

// Paints the pictures in the sheet's order and writes the list last, so a picture that fails
// leaves the list unwritten.
void render(const Options& options)
{
    const auto sheet = readSvg(options.sheet);
    Easel easel(options, sheet);
    fs::create_directories(options.out);
    std::string written;
    for (const auto& found : sheet.select_nodes("//symbol")) {
        const std::string name = found.node().attribute("id").value();
        // Other symbols get no file, but pictures may still refer to them.
        if (!name.ends_with(".png"))
            continue;
        easel.paint(found.node(), options.out / name);
        written += name + '\n';
    }
    if (!options.list.empty())
        std::ofstream(options.list) << written;
}

} // namespace

// The handler belongs to the whole function, so a failure anywhere in it ends as one message and
// exit code 1. CLI11_PARSE deals with usage errors and --help itself and returns from main.
int main(int argc, char** argv)
try {
    Options options;
    CLI::App command("Renders the pictures of one SVG sheet");
    command.add_option("sheet", options.sheet)->required()->check(CLI::ExistingFile);
    command.add_option("--palette", options.palette, "The style sheet")->required()->check(CLI::ExistingFile);
    command.add_option("--shapes", options.shapes, "Sheets whose shapes may be used")->check(CLI::ExistingFile);
    command.add_option("--out", options.out, "The folder for the pictures")->required();
    command.add_option("--list", options.list, "A file to receive the pictures' names");
    CLI11_PARSE(command, argc, argv);
    render(options);
    return 0;
} catch (const std::exception& failure) {
    std::cerr << "render-pictures: " << failure.what() << '\n';
    return 1;
}
