/*
 * Takes in maps and ghost recordings from players. Upload wraps both handlers: it parses the form,
 * runs the handler and turns the expected exceptions into a reply with the reason. The handlers
 * check labels and sizes first, then parse the document into an outline and check its content. The
 * store comes last and gets the text as it was sent, not the outline.
 */
#include "engine/data/Record.h"
#include "engine/data/Strings.h"
#include "services/web/WebSite.h"

namespace Services {
namespace {

// 16 << 20 is 16 times 1,048,576, or 16,777,216 bytes. The two limits below are 2 MiB and 1 MiB.
constexpr std::size_t maxMapBytes = 16 << 20;
constexpr std::size_t maxPictureBytes = 2 << 20;
constexpr std::size_t maxGhostBytes = 1 << 20;
constexpr int finishBlock = 1;

/// Its text is shown to the player.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The first condition that fails ends the upload, because the exception leaves the handler and is
// caught in Upload.
void Require(bool condition, const char* otherwise) {
    if (!condition) throw Refusal(otherwise);
}

bool IsLabel(const std::string& text, std::size_t shortest, std::size_t longest) {
    // A UTF-8 character takes at most four bytes, so longer text is too long whatever it holds.
    // For a limit of 20 characters that means more than 80 bytes.
    if (text.size() > 4 * longest) return false;
    const std::size_t length = Strings::Length(text);
    // The text must come through the cleaning unchanged: a label that would need repair is
    // refused, not altered.
    return length >= shortest && length <= longest && text == Strings::OneLine(Strings::Valid(text));
}

bool IsVersion(const std::string& text) {
    // One to three dots separate two to four groups of digits. The dots added at both ends make an
    // empty group show as "..": "1.5." becomes ".1.5.." and fails, while "1.5.0" becomes ".1.5.0."
    // and passes.
    const auto dots = std::ranges::count(text, '.');
    return text.size() <= 16 && dots >= 1 && dots <= 3 && text.find_first_not_of("0123456789.") == text.npos &&
           ("." + text + ".").find("..") == text.npos;
}

/// As much of a map as it takes to tell that the game will be able to read it.
struct MapOutline {
    struct Placed {
        double x = 0, y = 0, z = 0;
        int i = 0;
        constexpr void Fields(auto& field) {
            field("x", x);
            field("y", y);
            field("z", z);
            field("i", i);
        }
    };

    std::vector<Placed> blocks, props;
    Placed spawn;
    std::string testStatus;
    constexpr void Fields(auto& field) {
        field("data", blocks);
        field("props", props);
        field("spawn", spawn);
        field("testStatus", testStatus);
    }
};

// Holds what is checked or copied into the StoredGhost. The moves use the same record as the
// blocks of a map.
struct GhostOutline {
    std::string type;
    int time = 0;
    std::vector<MapOutline::Placed> moves;
    constexpr void Fields(auto& field) {
        field("type", type);
        field("time", time);
        field("moves", moves);
    }
};

Response UploadMap(const Call& call, const Form& form) {
    const NewMap map{.name = Strings::Trimmed(call.arguments[0]),
                     .file = form["map"],
                     .nick = form["nick"],
                     .picture = form["img"],
                     .version = form["version"]};
    // Both forms are checked because the trimmed name can be too short when the sent one is not:
    // "ab " has three characters, but only two are left.
    Require(IsLabel(call.arguments[0], 3, 20) && IsLabel(map.name, 3, 20), "A map name takes 3 to 20 characters");
    Require(IsLabel(map.nick, 3, 15), "A nick name takes 3 to 15 characters");
    Require(IsVersion(map.version), "The map's version cannot be read");
    Require(map.file.size() <= maxMapBytes, "The map is too large");
    Require(map.picture.size() <= maxPictureBytes, "The map's picture is too large");
    // These are the bytes that a JPEG begins with. Nothing after them is examined, and an empty
    // picture fails here too.
    Require(map.picture.starts_with("\xFF\xD8\xFF"), "The map's picture is damaged");

    const auto outline = FromJson<MapOutline>(map.file);
    // Only the blocks are searched for a finish; props with the same number do not count.
    Require(std::ranges::count(outline.blocks, finishBlock, &MapOutline::Placed::i) > 0, "The map has no finish");
    // An administrator may upload a map without the completed test.
    Require(outline.testStatus == "FinishTestComplete" || call.IsAdministrator(form),
            "The map has not been finished in the editor");
    // AddMap itself reports a taken name, so no separate look-up is needed, between which and the
    // adding another upload could take the name.
    Require(call.store.AddMap(map).has_value(), "This map name is taken. Please choose another");
    return JsonReply({{"res", "success"}, {"map", map.name}, {"nick", map.nick}});
}

Response UploadGhost(const Call& call, const Form& form) {
    // A shortest length of 0 lets an empty nick through, unlike for maps.
    Require(IsLabel(form["nick"], 0, 15), "A nick name takes at most 15 characters");
    Require(IsLabel(form["version"], 0, 32), "The version cannot be read");
    Require(form["ghost"].size() <= maxGhostBytes, "The recording is too large");
    const auto outline = FromJson<GhostOutline>(form["ghost"]);
    Require(!outline.moves.empty() && (outline.type == "king" || outline.type == "fail"),
            "The recording is unfinished");

    // The values follow the order of StoredGhost's members, and the id is left empty for the store
    // to make. The cast cannot overflow, since a recording of at most 1 MiB holds far fewer moves
    // than an int can count.
    const StoredGhost ghost{
        form["mapid"],  form["nick"], outline.type, outline.time, static_cast<int>(outline.moves.size()),
        form["version"]};
    Require(call.store.AddGhost(ghost, form["ghost"]), "There is no such map");
    return JsonReply({{"res", "success"}, {"map", ghost.mapId}, {"nick", ghost.nick}});
}

/// Refusals go out with status 200, because only then does the game show their text.
WebSite::Handler Upload(Response (*accept)(const Call&, const Form&)) {
    return [accept](const Call& call) {
        const auto refuse = [](const char* reason) { return JsonReply({{"res", reason}, {"error", "refused"}}); };
        try {
            // The form is parsed inside the try block, so an HttpError or JsonError from that step
            // is also shown as a refusal. Exceptions of other types pass through.
            return accept(call, call.request.PostedForm());
        } catch (const Refusal& refusal) {
            return refuse(refusal.what());
        } catch (const HttpError& error) {
            return refuse(error.what());
        } catch (const JsonError&) {
            return refuse("The file is damaged");
        }
    };
}

}  // namespace

void AddUploadRoutes(WebSite& site) {
    site.Post("/map/*", Upload(UploadMap));
    site.Post("/ghosts/", Upload(UploadGhost));
}

}  // namespace Services
