#pragma once

#include <deque>
#include <filesystem>
#include <future>
#include <map>
#include <set>
#include <string>
#include <vector>

class HeadlessApp;

/// What the gallery collects: pictures, the views that are in them, and the labels that do not fit.
class Album {
public:
    /// In canvas units.
    static constexpr float kLegibleSize = 22;

    explicit Album(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// Checks every label that is on the screen. `place` says where that was.
    void Inspect(HeadlessApp& game, const std::string& place);
    /// Also writes the frame, in the background, as `name`.png.
    void AddPicture(HeadlessApp& game, const std::string& name);
    /// Waits for the files, and throws when one could not be written.
    void Finish() { WaitForFiles(0); }

    int GetPictureCount() const { return _pictureCount; }
    /// Each fault, and the place where it was first seen.
    const std::map<std::string, std::string>& GetLabelFaults() const { return _labelFaults; }
    /// The view templates that are in no picture. It needs a running application.
    std::vector<std::string> ListMissingViews() const;

private:
    void WaitForFiles(size_t mostLeft);

    std::filesystem::path _folder;
    int _pictureCount = 0;
    std::deque<std::future<void>> _files;
    std::map<std::string, std::string> _labelFaults;
    std::set<std::string> _picturedNodes;
};
