#include <cmath>

#include "dev/HeadlessApp.h"
#include "dev/checks/Checks.h"
#include "engine/assets/Markup.h"
#include "engine/assets/Template.h"
#include "engine/audio/VorbisReader.h"
#include "engine/render/Material.h"
#include "engine/ui/Bitmap.h"
#include "engine/ui/Sprite.h"

void CheckTemplates(HeadlessApp& /*app*/, Findings& findings) {
    LoadTablesQuietly();
    // Here the components are bound and created, but none runs and asks for a game around it.
    const Ref<Node> shelf = Node::Create("shelf");
    shelf->SetActive(false);
    for (const std::string& path : Resources::List(".xml")) {
        findings.Inspect(path + ".xml", [&] {
            const Element& root = Resources::Require<Markup>(path).GetRoot();
            if (root.tag == "material") {
                Resources::Require<Material>(path);
            } else if (root.tag != "library" && root.tag != "palette") {
                Instantiate(path, shelf);
            }
        });
    }
}

// Sprites and sounds are read from their files, since the game takes a broken one for an absent one.

void CheckSprites(HeadlessApp& /*app*/, Findings& findings) {
    constexpr int kTrialWidth = 64;
    for (const char* extension : {".svg", ".png"}) {
        for (const std::string& path : Resources::List(extension)) {
            findings.Inspect(path + extension, [&] {
                const Sprite sprite(*Resources::FindFile(path + extension));
                if (sprite.Rasterize(kTrialWidth).size.x == 0) throw std::runtime_error("cannot be drawn");
            });
        }
    }
}

void CheckSounds(HeadlessApp& /*app*/, Findings& findings) {
    std::vector<int16_t> samples(1 << 16);
    for (const std::string& path : Resources::List(".ogg")) {
        findings.Inspect(path + ".ogg", [&] {
            VorbisReader reader(*Resources::FindFile(path + ".ogg"));
            double count = 0;
            while (const size_t read = reader.Read(samples, false)) count += static_cast<double>(read);
            const double seconds = count / reader.GetChannels() / reader.GetSampleRate();
            if (count == 0 || std::abs(seconds - reader.GetLength()) > 0.01) throw std::runtime_error("is damaged");
        });
    }
}
