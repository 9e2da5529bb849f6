// The shipped pictures against the manifest of everything the game asks for, and the checker itself
// against small broken trees that show each fault it must catch.
#include "AssetCheck.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <unistd.h>

namespace fs = std::filesystem;
using namespace rf::assets;

namespace {

// Decimal megabytes: the limit is 50,000,000 bytes, not 50 * 1024 * 1024.
constexpr std::uintmax_t kMaxAssetBytes = 50ull * 1000 * 1000;

// A file that cannot be opened reads as an empty string, with no error of its own.
std::string readText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The build's assets tree and the manifest in the source tree, as the build names them.
fs::path assetsDir() { return RUNEFELL_ASSETS_DIR; }

Manifest shippedManifest() { return parseManifest(readText(RUNEFELL_ASSET_MANIFEST)); }

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

}  // namespace

TEST(ShippedAssets, EveryPictureIsThereAndIsWhatItsNameSays) {
    const auto m = shippedManifest();
    // An empty or unread manifest would give no faults and pass, so the test first asks for a
    // plausible number of files.
    ASSERT_GT(m.files.size(), 50u);
    const auto faults = checkFiles(assetsDir() / "images", m.files);
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

TEST(ShippedAssets, EverySheetHoldsItsFramesInsideIt) {
    // Gathers the faults of all sheets and grids before judging, so one run shows every one of
    // them.
    std::vector<std::string> faults;
    const auto m = shippedManifest();
    for (const auto& sheet : m.sheets) {
        for (auto& f : checkSheet(assetsDir() / "images", sheet)) faults.push_back(f);
    }
    for (const auto& grid : m.grids) {
        for (auto& f : checkGrid(assetsDir() / "images", grid)) faults.push_back(f);
    }
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

TEST(ShippedAssets, EveryPictureADesignedClipNamesIsThere) {
    const auto named = picturesNamedByClips(assetsDir() / "clips");
    // Names in clips are relative to the images folder, like those of the manifest, and go through
    // the same check of content against extension.
    const auto faults = checkFiles(assetsDir() / "images", named);
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

TEST(ShippedAssets, StayUnderFiftyMegabytes) {
    // treeSize() throws on a folder that is not there, so this stops the test with a plain failure
    // first.
    ASSERT_TRUE(fs::is_directory(assetsDir()));
    EXPECT_LT(treeSize(assetsDir()), kMaxAssetBytes);
}

TEST(AssetManifest, ExpandsAlternativesAndRanges) {
    const struct {
        std::string pattern;
        std::vector<std::string> names;
    } cases[] = {
        {"kit/a.png", {"kit/a.png"}},
        {"t/{A,B}_{1..2}.png", {"t/A_1.png", "t/A_2.png", "t/B_1.png", "t/B_2.png"}},
        {"BOSS_UNIT{1..3}_5", {"BOSS_UNIT1_5", "BOSS_UNIT2_5", "BOSS_UNIT3_5"}},
        {"{GOLD,XP}{1..2}_SHATTER", {"GOLD1_SHATTER", "GOLD2_SHATTER", "XP1_SHATTER", "XP2_SHATTER"}},
    };
    for (const auto& c : cases) EXPECT_EQ(expandPattern(c.pattern), c.names) << c.pattern;
    EXPECT_THROW(parseManifest("pile of things\n"), std::runtime_error);
}

// A throwaway tree of hand-made files: each case breaks one thing and names the fault expected.
class BrokenTree : public ::testing::Test {
protected:
    // The process id keeps two runs on one machine out of each other's files. The folder is made
    // and removed around every test, so no case sees the files of another.
    fs::path dir = fs::temp_directory_path() / ("runefell-assets-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    void write(const std::string& name, const std::string& bytes) {
        // Makes the folders on the way, so a name such as "x/y/b.bin" works. The temporary stream
        // below closes at the end of its statement, so the bytes are in the file before any check
        // reads it.
        fs::create_directories((dir / name).parent_path());
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }
    // The smallest header a reader needs: signature and the size chunk.
    static std::string png(int w, int h) {
        // The length must be given, because the literal holds zero bytes and would otherwise end
        // at the first. The 16 bytes are the signature, the chunk length 13 and the chunk name.
        std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        for (int v : {w, h}) {
            for (int shift : {24, 16, 8, 0}) s += static_cast<char>((v >> shift) & 0xff);
        }
        // Width and height take 8 of the chunk's 13 bytes; these five fill the rest.
        return s + std::string(5, '\0');
    }
    static std::string jpeg(int w, int h) {
        // A filler segment of length 4 stands before the frame header, so the reader has to step
        // over one segment, from 2 to 8, to find the size.
        std::string s("\xff\xd8\xff\xe0\x00\x04\x00\x00\xff\xc0\x00\x0b\x08", 13);
        for (int v : {h, w}) {
            s += static_cast<char>(v >> 8);
            s += static_cast<char>(v & 0xff);
        }
        // Without these the file would have 17 bytes, and the reader, which at position 8 asks for
        // more than 17, would find no size.
        return s + std::string(6, '\0');
    }
};

TEST_F(BrokenTree, FindsMissingAndMislabelledFiles) {
    write("a.png", png(4, 4));
    write("b.jpg", jpeg(8, 2));
    write("c.png", jpeg(8, 2));
    write("d.jpg", png(4, 4));
    // The right start but only four bytes, too short for the signature, let alone a size.
    write("e.png", "\x89PNG");
    EXPECT_EQ(readImageSize(dir / "b.jpg")->width, 8);
    EXPECT_EQ(readImageSize(dir / "b.jpg")->height, 2);
    const auto faults = checkFiles(dir, {"a.png", "b.jpg", "c.png", "d.jpg", "e.png", "f.png"});
    EXPECT_EQ(faults, (std::vector<std::string>{"not a png picture: c.png", "not a jpg picture: d.jpg", "not a png picture: e.png",
                                                "missing: f.png"}));
}

TEST_F(BrokenTree, FindsFramesMissingDoubledOrOutsideTheSheet) {
    write("s.png", png(100, 50));
    write("s.json", R"({"frames":[
        {"filename":"A.png","frame":{"x":0,"y":0,"w":50,"h":50}},
        {"filename":"B.png","frame":{"x":60,"y":0,"w":50,"h":50}},
        {"filename":"a","frame":{"x":0,"y":0,"w":10,"h":10}}]})");
    const auto faults = checkSheet(dir, {"s.png", {"a", "b", "C"}});
    // "b" is not reported as missing, because B.png is in the list even though 60 + 50 passes the
    // width of 100. Faults of the list come first, then the wanted names that were not found.
    EXPECT_EQ(faults, (std::vector<std::string>{"s.png: frame outside the sheet: B.png", "s.png: frame named twice: a", "s.png: no frame C"}));
    write("t.png", png(10, 10));
    write("t.json", "{frames");
    // An unreadable list gives that one fault alone; the wanted frame "a" is not reported on top
    // of it.
    ASSERT_EQ(checkSheet(dir, {"t.png", {"a"}}).size(), 1u);
    EXPECT_NE(checkSheet(dir, {"t.png", {"a"}})[0].find("frame list unreadable"), std::string::npos);
}

TEST_F(BrokenTree, FindsGridsTooSmallOrDescribedOtherwise) {
    write("g.png", png(400, 100));
    write("g.json", R"({"frames":{"width":100,"height":100}})");
    EXPECT_TRUE(checkGrid(dir, {"g.png", 100, 100, 4}).empty());
    EXPECT_EQ(checkGrid(dir, {"g.png", 100, 100, 5}), (std::vector<std::string>{"g.png: holds 4 frames of 100 x 100, needs 5"}));
    // At a width of 80 the sheet holds 400 / 80 = 5 frames, which is enough, so only the
    // description's width of 100 is at fault.
    EXPECT_EQ(checkGrid(dir, {"g.png", 80, 100, 5}), (std::vector<std::string>{"g.png: its description gives another frame size"}));
}

TEST_F(BrokenTree, GathersThePicturesThatClipsName) {
    write("clips/Menu.json", R"({"children":[{"name":"bg","image":"kit/menu_bar.png"},
        {"name":"icon","frames":[{"image":"kit/icon_ap.png"},{"image":"kit/ICON.JPG"}]},{"name":"label","text":"Runefell"}]})");
    write("clips/Other.json", R"({"image":"kit/menu_bar.png"})");
    write("clips/notes.txt", "kit/ignored.png");
    // The list comes from a sorted set: capitals sort before small letters, and menu_bar.png,
    // named by two clips, appears once. The label's text has no picture ending, and notes.txt is
    // not a clip.
    EXPECT_EQ(picturesNamedByClips(dir / "clips"), (std::vector<std::string>{"kit/ICON.JPG", "kit/icon_ap.png", "kit/menu_bar.png"}));
    EXPECT_TRUE(picturesNamedByClips(dir / "none").empty());
}

TEST_F(BrokenTree, CountsTheWholeTree) {
    write("x/a.bin", std::string(1000, 'a'));
    write("x/y/b.bin", std::string(234, 'b'));
    // 1000 + 234 bytes from two depths; the folders x and x/y must add nothing.
    EXPECT_EQ(treeSize(dir), 1234u);
}
