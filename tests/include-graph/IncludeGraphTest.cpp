// The source tree's includes against the folder graph that game/README.md draws: the graph itself
// has no loop, every folder of the app has its row, no include of the app reaches a folder its row
// does not build on, the single headers a lower folder may include depend on the engine alone, and
// the engine includes nothing of the app or the programs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The macro names a folder directly under the source root. It must have no trailing slash, or
// parent_path would strip only the slash.
const fs::path kRoot = fs::path(TOYTOWER_CONTENT_DIR).parent_path();

// A folder marked toCome has a row in the table but must not exist on disk yet.
struct Row {
    bool toCome = false;
    std::vector<std::string>
        buildsOn;  // folders ("play/input") and single headers ("play/input/TouchItem.h")
};

// A file that can't be opened gives an empty string and no error, so a missing README shows up as
// an empty graph.
std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Returns the texts between pairs of backticks in their order, without the backticks.
std::vector<std::string> backticked(const std::string& text) {
    std::vector<std::string> out;
    static const std::regex quoted("`([^`]+)`");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), quoted); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1]);
    return out;
}

// The rows of the README's graph table: "| `folder` | holds | builds on |".
std::map<std::string, Row> readGraph(const std::string& readme) {
    std::map<std::string, Row> rows;
    std::istringstream lines(readme);
    std::string line;
    while (std::getline(lines, line)) {
        // The table's heading and separator lines have no backtick after the first bar, so they
        // drop out here.
        if (line.rfind("| `", 0) != 0) continue;
        std::vector<std::string> cells;
        // Starts behind the leading bar, and each cell ends at the next bar. "| `a` | b | c |"
        // gives three cells; text after the last bar is dropped, so a row needs its closing bar.
        std::size_t start = 1;
        for (std::size_t bar; (bar = line.find('|', start)) != std::string::npos; start = bar + 1)
            cells.push_back(line.substr(start, bar - start));
        if (cells.size() != 3) continue;  // the subsystems table has two columns
        const std::vector<std::string> folder = backticked(cells[0]);
        if (folder.size() != 1) continue;
        Row row;
        // The marker counts only at the start of the cell: in " holds (to come)" the first
        // non-blank is at 1 and the marker at 7, so the row is not marked.
        row.toCome = cells[1].find_first_not_of(' ') == cells[1].find("(to come)");
        row.buildsOn = backticked(cells[2]);
        // If a folder has two rows, the later one replaces the earlier.
        rows[folder[0]] = row;
    }
    return rows;
}

bool isHeaderNode(const std::string& node) {
    return node.size() > 2 && node.compare(node.size() - 2, 2, ".h") == 0;
}

// Everything `folder` may include: what it builds on, and what those build on.
std::set<std::string> reach(const std::map<std::string, Row>& graph, const std::string& folder) {
    // Serves as both the result and the visited set, so a loop in the graph ends the walk. The
    // start folder is not put in beforehand: with a on b and b on a, reach of a is {b, a}, and
    // finding a in its own reach is how the loop test works. A single header has no row, so the
    // walk stops there.
    std::set<std::string> seen;
    std::function<void(const std::string&)> walk = [&](const std::string& node) {
        auto it = graph.find(node);
        if (it == graph.end()) return;
        for (const std::string& next : it->second.buildsOn)
            if (seen.insert(next).second) walk(next);
    };
    walk(folder);
    return seen;
}

struct Include {
    fs::path file;
    std::string target;  // as written, "game/play/input/TouchItem.h"
};

// Collects the quoted includes of the .h and .cpp files at any depth. Includes in angle brackets
// don't match, nor does a line that starts with a comment sign.
std::vector<Include> includesUnder(const fs::path& dir) {
    std::vector<Include> out;
    // The raw string needs its own delimiter because the pattern itself contains a closing
    // parenthesis followed by a quote.
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::istringstream lines(readFile(entry.path()));
        std::string line;
        std::smatch m;
        while (std::getline(lines, line))
            if (std::regex_search(line, m, include)) out.push_back({entry.path(), m[1]});
    }
    return out;
}

// "game/play/goods/Goods.cpp" -> "play/goods".
std::string folderOf(const fs::path& file) {
    const fs::path rel = fs::relative(file, kRoot / "game");
    auto it = rel.begin();
    std::string folder = it->string();
    ++it;
    // The second part counts only if something follows it, as it is otherwise the file name.
    // "play/goods/sub/X.h" gives "play/goods", and "play/X.h" gives "play".
    if (it != rel.end() && std::next(it) != rel.end()) folder = (fs::path(folder) / *it).string();
    return folder;
}

// The test framework makes a new fixture for each test, so each one reads the README afresh.
class IncludeGraph : public ::testing::Test {
protected:
    std::map<std::string, Row> graph = readGraph(readFile(kRoot / "game" / "README.md"));
};

}  // namespace

TEST_F(IncludeGraph, TheReadmeDrawsALoopFreeGraphOverEveryFolderOfTheApp) {
    // Stops the test here, because the loop over the rows would pass without checking anything on
    // an empty graph.
    ASSERT_GT(graph.size(), 10u) << "the table of game/README.md was not found or not read";
    for (const auto& [folder, row] : graph) {
        SCOPED_TRACE(folder);
        for (const std::string& node : row.buildsOn) {
            // A single header is owned by the folder before its last slash:
            // "play/input/TouchItem.h" needs a row for "play/input".
            const std::string owner = isHeaderNode(node) ? node.substr(0, node.rfind('/')) : node;
            EXPECT_TRUE(graph.count(owner)) << "builds on '" << node << "', which has no row";
        }
        EXPECT_FALSE(reach(graph, folder).count(folder)) << "builds on itself through a loop";
        // Exactly one of the two must hold: the folder exists, or its row is marked to come.
        EXPECT_EQ(fs::is_directory(kRoot / "game" / folder), !row.toCome)
            << (row.toCome ? "is marked to come but exists" : "has a row but no folder");
    }
    // The other direction, from disk to table. Only the second level is looked at, since folderOf
    // counts deeper folders to that level.
    for (const auto& top : fs::directory_iterator(kRoot / "game")) {
        if (!top.is_directory()) continue;
        for (const auto& sub : fs::directory_iterator(top.path()))
            if (sub.is_directory()) {
                const std::string folder = (top.path().filename() / sub.path().filename()).string();
                EXPECT_TRUE(graph.count(folder)) << folder << " is missing from game/README.md";
            }
    }
}

TEST_F(IncludeGraph, NoIncludeOfTheAppRunsAgainstTheGraph) {
    for (const Include& inc : includesUnder(kRoot / "game")) {
        if (inc.target.rfind("app/", 0) == 0) {
            // Reported outright and skipped, since the programs are not part of the graph and no
            // row could allow them.
            ADD_FAILURE() << inc.file << " includes the program: " << inc.target;
            continue;
        }
        if (inc.target.rfind("game/", 0) != 0) continue;  // the engine, libraries, the standard
        const std::string from = folderOf(inc.file);
        const std::string header = inc.target.substr(5);  // "play/input/TouchItem.h"
        const std::string to = folderOf(kRoot / inc.target);
        if (to == from) continue;
        // The set holds folders and single headers alike, so an include passes if its whole folder
        // is reachable or if just that header is. Includes within one folder never get this far.
        const std::set<std::string> allowed = reach(graph, from);
        EXPECT_TRUE(allowed.count(to) || allowed.count(header))
            << fs::relative(inc.file, kRoot).string() << " (" << from << ") includes " << inc.target
            << ", but " << from << " does not build on " << to;
    }
}

TEST_F(IncludeGraph, SingleHeadersThatLowerFoldersIncludeDependOnTheEngineAlone) {
    // A set, so a header that several rows name is checked once.
    std::set<std::string> headers;
    for (const auto& [folder, row] : graph)
        for (const std::string& node : row.buildsOn)
            if (isHeaderNode(node)) headers.insert(node);
    for (const std::string& header : headers) {
        SCOPED_TRACE(header);
        const fs::path path = kRoot / "game" / header;
        // A missing header ends the whole test, because readFile would give an empty text in which
        // no include is found.
        ASSERT_TRUE(fs::exists(path));
        // Has no line anchor and is run over the whole text, so even a commented-out include of
        // the app counts.
        static const std::regex appInclude(R"(#\s*include\s*"(game|app)/)");
        EXPECT_FALSE(std::regex_search(readFile(path), appInclude));
    }
}

// Together with the test above this closes the chain: a single header may include the engine, and
// the engine leads back to neither the app nor the programs.
TEST_F(IncludeGraph, TheEngineIncludesNothingOfTheAppOrThePrograms) {
    for (const Include& inc : includesUnder(kRoot / "engine"))
        EXPECT_TRUE(inc.target.rfind("game/", 0) != 0 && inc.target.rfind("app/", 0) != 0)
            << fs::relative(inc.file, kRoot).string() << " includes " << inc.target;
}
