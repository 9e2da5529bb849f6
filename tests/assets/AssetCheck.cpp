/*
 * Finds faults in a tree of rendered pictures by comparing it with a parsed manifest.
 * parseManifest() turns text into lists of files, sheets and grids, expanding name patterns on the
 * way, and the check functions take those lists and return fault lines. Sheet and grid checks run
 * the plain file check first and stop if it fails, so the later steps can rely on a readable size.
 * Pictures are never decoded: type and size come from the header bytes alone.
 */
#include "AssetCheck.h"

#include <nlohmann/json.hpp>

#include <array>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace rf::assets {
namespace fs = std::filesystem;

namespace {

// Returns at most limit bytes. gcount() gives what was really read, so a short file yields a
// shorter vector and one that cannot be opened yields an empty one.
std::vector<unsigned char> readBytes(const fs::path& file, std::size_t limit) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes(limit);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(limit));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// Reads count bytes, highest first: 0x01 0x2C gives 1 * 256 + 44 = 300. The caller must have
// checked that at + count lies within the bytes.
int bigEndian(const std::vector<unsigned char>& b, std::size_t at, int count) {
    int v = 0;
    for (int i = 0; i < count; ++i) v = v * 256 + b[at + static_cast<std::size_t>(i)];
    return v;
}

std::optional<ImageSize> pngSize(const std::vector<unsigned char>& b) {
    static constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes reach to the end of the height: 8 of signature, 4 of chunk length, 4 of chunk name,
    // then width at 16 and height at 20.
    if (b.size() < 24 || !std::equal(signature.begin(), signature.end(), b.begin())) return std::nullopt;
    if (std::string(b.begin() + 12, b.begin() + 16) != "IHDR") return std::nullopt;
    return ImageSize{bigEndian(b, 16, 4), bigEndian(b, 20, 4)};
}

// Walks the JPEG markers to the first start-of-frame, which holds the size.
std::optional<ImageSize> jpegSize(const std::vector<unsigned char>& b) {
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
    std::size_t i = 2;
    // The reads below go as far as b[i + 8], so the bound keeps a cut-off file from being read
    // past its end.
    while (i + 9 < b.size()) {
        if (b[i] != 0xFF) return std::nullopt;
        const int marker = b[i + 1];
        const int length = bigEndian(b, i + 2, 2);
        // C4, C8 and CC lie in the same range but are not frame headers (C4 holds Huffman tables),
        // so their bytes must not be taken for a size.
        const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // After the marker come two bytes of length and one of precision, then the height before
        // the width.
        if (startOfFrame) return ImageSize{bigEndian(b, i + 7, 2), bigEndian(b, i + 5, 2)};
        // The length counts its own two bytes but not the two of the marker. A segment at 2 with
        // length 4 therefore puts the next marker at 2 + 2 + 4 = 8.
        i += 2 + static_cast<std::size_t>(length);
    }
    return std::nullopt;
}

std::string extension(const std::string& path) {
    const auto dot = path.rfind('.');
    return dot == std::string::npos ? "" : path.substr(dot + 1);
}

std::string lower(std::string s) {
    // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
    // bytes, hence the cast first.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The sprite-sheet reader's key of a frame: its name less the first ".png", then the first ".jpg".
std::string frameKey(std::string name) {
    // The second search runs on what the first one left, so "Hero.png.jpg" becomes "hero". The
    // match is made before lowering, so an ending in capitals stays in the key.
    for (const char* ext : {".png", ".jpg"}) {
        const auto at = name.find(ext);
        if (at != std::string::npos) name.erase(at, 4);
    }
    return lower(name);
}

}  // namespace

std::optional<ImageSize> readImageSize(const fs::path& file) {
    // 64 KiB is plenty for a PNG, whose size sits in the first 24 bytes. A JPEG may carry metadata
    // before its frame header, and one whose header lies beyond this limit gives no size.
    const auto bytes = readBytes(file, 1 << 16);
    if (auto png = pngSize(bytes)) return png;
    return jpegSize(bytes);
}

std::vector<std::string> expandPattern(const std::string& pattern) {
    const auto open = pattern.find('{');
    if (open == std::string::npos) return {pattern};
    const auto close = pattern.find('}', open);
    // A brace that is never closed is taken as plain text.
    if (close == std::string::npos) return {pattern};
    const std::string inside = pattern.substr(open + 1, close - open - 1);
    std::vector<std::string> choices;
    if (const auto dots = inside.find(".."); dots != std::string::npos) {
        // Both ends must be numbers, or std::stoi throws. They are written back without leading
        // zeros, and a range that runs downwards gives no names at all.
        const int from = std::stoi(inside.substr(0, dots));
        const int to = std::stoi(inside.substr(dots + 2));
        for (int n = from; n <= to; ++n) choices.push_back(std::to_string(n));
    } else {
        std::stringstream in(inside);
        // An empty choice counts at the front or in the middle but not after a last comma: "{,a}"
        // gives two choices, "{a,}" only one.
        for (std::string part; std::getline(in, part, ',');) choices.push_back(part);
    }
    // The text after the brace is expanded by recursion and looped over innermost, so the leftmost
    // choice changes slowest: A_1, A_2, B_1, B_2.
    const auto rests = expandPattern(pattern.substr(close + 1));
    std::vector<std::string> out;
    for (const auto& choice : choices) {
        for (const auto& rest : rests) out.push_back(pattern.substr(0, open) + choice + rest);
    }
    return out;
}

Manifest parseManifest(const std::string& text) {
    Manifest m;
    std::stringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // The cut is made wherever "#" stands, so no name in a manifest can contain one.
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::stringstream words(line);
        std::vector<std::string> w{std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
        if (w.empty()) continue;
        if (w[0] == "file") {
            for (std::size_t i = 1; i < w.size(); ++i) {
                for (auto& p : expandPattern(w[i])) m.files.push_back(p);
            }
        } else if (w[0] == "sheet" && w.size() >= 2) {
            Manifest::Sheet s{w[1], {}};
            for (std::size_t i = 2; i < w.size(); ++i) {
                for (auto& p : expandPattern(w[i])) s.frames.push_back(p);
            }
            m.sheets.push_back(s);
        } else if (w[0] == "grid" && w.size() == 5) {
            m.grids.push_back({w[1], std::stoi(w[2]), std::stoi(w[3]), std::stoi(w[4])});
        } else {
            // Throws instead of skipping, because a mistyped line would otherwise drop its checks
            // without a word.
            throw std::runtime_error("manifest: cannot read line: " + line);
        }
    }
    return m;
}

std::vector<std::string> checkFiles(const fs::path& imagesDir, const std::vector<std::string>& files) {
    std::vector<std::string> faults;
    for (const auto& name : files) {
        const fs::path file = imagesDir / name;
        if (!fs::is_regular_file(file)) {
            faults.push_back("missing: " + name);
            continue;
        }
        const auto bytes = readBytes(file, 1 << 16);
        const std::string ext = lower(extension(name));
        // The content must match the name's extension, whatever its case, so a JPEG named .png is
        // a fault and so is any other extension.
        const bool ok = (ext == "png" && pngSize(bytes)) || ((ext == "jpg" || ext == "jpeg") && jpegSize(bytes));
        if (!ok) faults.push_back("not a " + ext + " picture: " + name);
    }
    return faults;
}

std::vector<std::string> checkSheet(const fs::path& imagesDir, const Manifest::Sheet& sheet) {
    std::vector<std::string> faults = checkFiles(imagesDir, {sheet.path});
    // Going on only with a sound picture guarantees that size holds a value further down.
    if (!faults.empty()) return faults;
    const auto size = readImageSize(imagesDir / sheet.path);
    // The frame list lies beside the picture under the same name: kit/a.png has kit/a.json. A
    // missing list also ends in the catch below, since parsing an empty stream throws.
    const fs::path listFile = (imagesDir / sheet.path).replace_extension(".json");
    nlohmann::json list;
    try {
        std::ifstream in(listFile);
        list = nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        return {"frame list unreadable: " + listFile.filename().string() + ": " + e.what()};
    }
    std::set<std::string> keys;
    for (const auto& frame : list.value("frames", nlohmann::json::array())) {
        const std::string name = frame.value("filename", "");
        // Keys ignore case and ending, so "A.png" and "a" are the same frame and the second is
        // reported.
        if (!keys.insert(frameKey(name)).second) faults.push_back(sheet.path + ": frame named twice: " + name);
        const auto& r = frame.at("frame");
        const int x = r.at("x"), y = r.at("y"), w = r.at("w"), h = r.at("h");
        // A frame may touch the edge: in a sheet 100 wide, x 50 with w 50 passes, while x 60 with
        // w 50 ends at 110 and is a fault.
        if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > size->width || y + h > size->height) {
            faults.push_back(sheet.path + ": frame outside the sheet: " + name);
        }
    }
    for (const auto& wanted : sheet.frames) {
        // Only the case of the wanted name is evened out, so the manifest must give frames without
        // their ending. A frame reported as outside the sheet still counts as present here.
        if (!keys.count(lower(wanted))) faults.push_back(sheet.path + ": no frame " + wanted);
    }
    return faults;
}

std::vector<std::string> checkGrid(const fs::path& imagesDir, const Manifest::Grid& grid) {
    std::vector<std::string> faults = checkFiles(imagesDir, {grid.path});
    if (!faults.empty()) return faults;
    const auto size = readImageSize(imagesDir / grid.path);
    // Only whole cells count: 130 pixels at a width of 50 hold 2. Both frame sizes must be above
    // zero, as they divide here.
    const int count = (size->width / grid.frameWidth) * (size->height / grid.frameHeight);
    if (count < grid.frames) {
        faults.push_back(grid.path + ": holds " + std::to_string(count) + " frames of " + std::to_string(grid.frameWidth) + " x " +
                         std::to_string(grid.frameHeight) + ", needs " + std::to_string(grid.frames));
    }
    const fs::path descFile = (imagesDir / grid.path).replace_extension(".json");
    try {
        std::ifstream in(descFile);
        const auto desc = nlohmann::json::parse(in);
        // A missing key makes at() throw, so an incomplete description is reported as unreadable.
        // This check runs even when the count was too small, and one grid can give both faults.
        if (desc.at("frames").at("width") != grid.frameWidth || desc.at("frames").at("height") != grid.frameHeight) {
            faults.push_back(grid.path + ": its description gives another frame size");
        }
    } catch (const std::exception& e) {
        faults.push_back("grid description unreadable: " + descFile.filename().string() + ": " + e.what());
    }
    return faults;
}

namespace {

// Walks the whole JSON tree. Looping over an object gives its values, not its keys, so a picture
// is found under any key and at any depth; the set drops repeats.
void collectPictures(const nlohmann::json& node, std::set<std::string>& out) {
    if (node.is_string()) {
        const std::string s = node.get<std::string>();
        const std::string ext = lower(extension(s));
        if (ext == "png" || ext == "jpg") out.insert(s);
    } else if (node.is_structured()) {
        for (const auto& child : node) collectPictures(child, out);
    }
}

}  // namespace

std::vector<std::string> picturesNamedByClips(const fs::path& clipsDir) {
    std::set<std::string> names;
    if (!fs::is_directory(clipsDir)) return {};
    for (const auto& entry : fs::recursive_directory_iterator(clipsDir)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // With exceptions turned off, a file that is not valid JSON comes back as discarded and
        // adds no names.
        const auto clip = nlohmann::json::parse(in, nullptr, false);
        if (!clip.is_discarded()) collectPictures(clip, names);
    }
    return {names.begin(), names.end()};
}

// Adds up regular files at every depth; folders themselves add nothing. The folder must exist,
// because the iterator throws otherwise.
std::uintmax_t treeSize(const fs::path& dir) {
    std::uintmax_t total = 0;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (entry.is_regular_file()) total += entry.file_size();
    }
    return total;
}

}  // namespace rf::assets
