// Checks of the rendered assets tree against a manifest of every picture and frame the game can ask
// for: files that are missing or not what their extension says, frames missing from their frame list
// or outside their sheet, grid sheets too small for their frames, and the size of the whole tree.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rf::assets {

struct ImageSize {
    int width = 0;
    int height = 0;
};

// The pixel size read from a PNG or JPEG header, or nothing when the bytes are neither.
std::optional<ImageSize> readImageSize(const std::filesystem::path& file);

// Expands "{a,b}" alternatives and "{1..5}" ranges, left to right: "t/{A,B}_{1..2}" gives four names.
std::vector<std::string> expandPattern(const std::string& pattern);

struct Manifest {
    struct Sheet {
        std::string path;
        std::vector<std::string> frames;
    };
    struct Grid {
        std::string path;
        int frameWidth = 0;
        int frameHeight = 0;
        int frames = 0;
    };
    std::vector<std::string> files;
    std::vector<Sheet> sheets;
    std::vector<Grid> grids;
};

// Reads lines "file PATTERN...", "sheet PATH PATTERN..." and "grid PATH W H COUNT"; "#" starts a comment.
Manifest parseManifest(const std::string& text);

// Each returns one line a fault, empty when the tree is sound. Paths are relative to imagesDir.
std::vector<std::string> checkFiles(const std::filesystem::path& imagesDir, const std::vector<std::string>& files);
std::vector<std::string> checkSheet(const std::filesystem::path& imagesDir, const Manifest::Sheet& sheet);
std::vector<std::string> checkGrid(const std::filesystem::path& imagesDir, const Manifest::Grid& grid);

// Every picture that the designed clips of a folder name: string values ending in .png or .jpg.
std::vector<std::string> picturesNamedByClips(const std::filesystem::path& clipsDir);

std::uintmax_t treeSize(const std::filesystem::path& dir);

}  // namespace rf::assets
