/*
 * Draws each requested template in a game without a window and writes all the pictures to one PNG.
 * The options are first multiplied out into a list of takes, one for each combination. For each
 * take the template is classified, the game is launched again, and the subject is placed, dressed,
 * run for a while and framed. The kind decides whether the preview stage lends its canvas, ground
 * and camera, or the template brings its own. One application serves all takes, and the pictures
 * are joined at the end.
 */
#include <fmt/core.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "dev/Command.h"
#include "dev/ContactSheet.h"
#include "engine/anim/Animation.h"
#include "engine/assets/Template.h"
#include "engine/platform/AssetFolder.h"
#include "engine/platform/Png.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "shell/GlobalData.h"
#include "shell/config/ConfigTables.h"
#include "shell/config/LocalizationConfig.h"

namespace {

constexpr float kFrameMargin = 1.1f;
/// For what has no shapes to frame, such as an effect.
constexpr float kDefaultHalfHeight = 15;
constexpr int kSheetWidth = 2200;

enum class Kind { View, Model, Scene };

// Called twice for each picture, by Classify and then by Shoot, so the picture starts from a new
// launch and not from the one that held the sample.
void LaunchWithTables(HeadlessApp& app) {
    app.Launch();
    for (ConfigTable* table : GetConfigTables()) table->Init();
}

/// Judges by an instance that never runs.
Kind Classify(HeadlessApp& app, const std::string& path) {
    LaunchWithTables(app);
    const Ref<Node> shelf = Node::Create("shelf");
    // Turned off before the template is put under it. The other way round, the sample would be
    // active for a moment.
    shelf->SetActive(false);
    const Ref<Node> sample = Instantiate(path, shelf);
    // UI without a canvas has to borrow the stage's. UI that brings a canvas falls through to the
    // next test, where a camera makes it a scene.
    if (sample->GetComponentInChildren<UiComponent>() && !sample->GetComponentInChildren<Canvas>()) return Kind::View;
    return sample->GetComponentInChildren<Camera>() ? Kind::Scene : Kind::Model;
}

/// One picture of the sheet.
struct Take {
    std::string path;
    std::string material;
    std::string clip;
    /// Long enough for a window to pop in.
    double time = 0.3;
    double yaw = 0;
    std::string language = LanguageEnum::English;
};

/// Repeats every take once for each of the values.
template <typename T>
void Vary(std::vector<Take>& takes, T Take::*member, const std::vector<T>& values) {
    // An option that was not given keeps the takes and their default; without this line the list
    // would end up empty.
    if (values.empty()) return;
    for (const Take& take : std::exchange(takes, {})) {
        for (const T& value : values) takes.emplace_back(take).*member = value;
    }
}

/// What the running shapes under `root` cover of the view's plane, and how many triangles they have.
std::pair<Rect, size_t> Measure(Node& root, const View& view) {
    constexpr float kFar = std::numeric_limits<float>::max();
    // Starts inside out, so that the first corner sets both ends. With no triangles it stays that
    // way, and the caller must look at the count before using it.
    Rect bounds{Vec2(kFar), Vec2(-kFar)};
    size_t triangles = 0;
    // The test lets everything through, because the camera is not aimed yet and shapes outside its
    // present view count as well.
    Animation::PoseVisible([](Vec3, float) { return true; });
    for (const Ref<Mesh>& mesh : root.GetComponentsInChildren<Mesh>()) {
        if (!mesh->IsRunning()) continue;
        for (const Face& face : mesh->GetGeometry().faces) {
            // Faces in a fully clear ink would widen the frame around nothing visible, so they are
            // neither measured nor counted.
            if (mesh->GetInks()[face.paint].color.a == 0) continue;
            ++triangles;
            for (const Vec3 corner : face.corners) {
                const Vec2 point = view.ToLocal(mesh->GetNode().TransformPoint(corner));
                bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
            }
        }
    }
    return {bounds, triangles};
}

class Preview : public Command {
public:
    Usage GetUsage() override {
        return {"preview",
                "Draws views, models, effects or scenes to a PNG. Several paths, or several values of an option "
                "(1,2,3), make a contact sheet.",
                {{"paths", &_paths, "The templates' resource paths, and last the file to write"},
                 {"--clip", &_clips, "The clip to play"},
                 {"--time", &_times, "Seconds to run before the picture"},
                 {"--material", &_materials, "The resource path of a model's material"},
                 {"--outfit", &_outfit, "The texture offset that picks the material's variant, as X,Y"},
                 {"--yaw", &_yaws, "Degrees to turn a model by"},
                 {"--pitch", &_pitch, "Degrees that the camera looks down, in place of the game's"},
                 {"--at", &_at, "The point to look at, as X,Z on the ground or X,Y,Z"},
                 {"--half-height", &_halfHeight, "World units from the picture's middle to its top; the game's is 60"},
                 {"--zoom", &_zoom, "Enlarges by this factor"},
                 {"--fit", &_fit, "Frames a whole scene, in place of using its own camera"},
                 {"--show", &_shown, "Nodes to activate"},
                 {"--hide", &_hidden, "Nodes to deactivate"},
                 {"--transparent", &_transparent, "Leaves the background clear"},
                 {"--language", &_languages, "English or Chinese"},
                 {"--columns", &_columns, "Pictures in a row of the sheet"}}};
    }

    bool Run(RunOptions options) override {
        if (_paths.size() < 2) throw std::invalid_argument("preview needs a template's path and a file to write");
        // Taken off the list before the takes are made, or the output file would be treated as one
        // more template.
        const std::string file = _paths.back();
        _paths.pop_back();
        std::vector<Take> takes(1);
        Vary(takes, &Take::path, _paths);
        Vary(takes, &Take::material, _materials);
        Vary(takes, &Take::clip, _clips);
        Vary(takes, &Take::time, _times);
        Vary(takes, &Take::yaw, _yaws);
        Vary(takes, &Take::language, _languages);

        options.assetFolders.push_back(FindAssetFolder().parent_path() / "tools/dev/assets");
        QuietenLog();
        HeadlessApp app(options);
        std::vector<Picture> pictures;
        pictures.reserve(takes.size());
        for (const Take& take : takes) pictures.push_back(Shoot(app, take));

        // As many as fit the sheet's width, judged by the first picture: at 720 pixels each, 2200
        // / 720 gives 3. A picture wider than the sheet still gets one column.
        const int columns = _columns > 0 ? _columns : std::max(1, kSheetWidth / pictures.front().size.x);
        // Never more columns than pictures, so two pictures make a sheet two wide.
        WritePng(MakeContactSheet(pictures, std::min<int>(columns, pictures.size())), file);
        return true;
    }

private:
    Picture Shoot(HeadlessApp& app, const Take& take) const {
        const Kind kind = Classify(app, take.path);
        LaunchWithTables(app);
        // Set before the subject is made and its strings are replaced, so that both already see
        // the take's language.
        GlobalData::Instance().Language = take.language;
        const Ref<Node> stage = Instantiate("dev/preview_stage");
        // A scene is expected to bring its own camera, and the stage would be in the picture. If
        // no main camera turns up, the stage is switched on again below.
        stage->SetActive(kind != Kind::Scene);
        stage->Find("ground")->SetActive(kind == Kind::Model && !_transparent);
        const Ref<Node> subject = Instantiate(take.path, kind == Kind::View ? stage->Find("canvas") : nullptr);
        LocalizationConfig::Instance().ReplaceUIString(subject);
        Dress(*subject, take);
        // The subject runs one frame before its clip begins, so the take's time counts from the
        // start of the clip.
        app.Step();
        if (!take.clip.empty()) Play(*subject, take.clip);
        app.Wait(take.time);

        if (!Camera::Main()) stage->SetActive(true);
        // Comes after the wait, because the frame is measured around the pose that will be drawn.
        // Models are always fitted; views and scenes only with --fit.
        const size_t triangles = Aim(*Camera::Main(), *subject, _fit || kind == Kind::Model);
        Print({{"path", take.path}, {"triangles", triangles}});
        return app.Draw().ReadPixels();
    }

    void Dress(Node& subject, const Take& take) const {
        subject.SetActive(true);
        // The turn is applied on the outside of the template's own rotation, so a model that is
        // tilted in its file still turns about the vertical axis.
        subject.SetLocalRotation(FromEuler(Vec3(0, take.yaw, 0)) * subject.GetLocalRotation());
        // Hiding comes second, so a node named in both lists ends up hidden.
        for (const auto& [names, active] : {std::pair(_shown, true), {_hidden, false}}) {
            for (const std::string& name : names) {
                const Ref<Node> node = subject.Find(name);
                if (!node) throw std::invalid_argument(fmt::format("{} has no node \"{}\"", take.path, name));
                node->SetActive(active);
            }
        }
        // A subject without a MeshRenderer is an error only when a material or an outfit was asked
        // for.
        if (take.material.empty() && _outfit.empty()) return;
        const Ref<MeshRenderer> look = subject.GetComponentInChildren<MeshRenderer>();
        if (!look) throw std::invalid_argument(take.path + " has no MeshRenderer");
        if (!take.material.empty()) look->SetMaterial(&Resources::Require<Material>(take.material));
        if (!_outfit.empty()) look->SetTextureOffset(Vec2(_outfit[0], _outfit.size() > 1 ? _outfit[1] : 0));
    }

    static void Play(Node& subject, const std::string& clip) {
        auto players = subject.GetComponentsInChildren<Animation>();
        // Every Animation under the subject that knows the clip plays it, and the others are left
        // alone. It is enough that one knows it.
        std::erase_if(players, [&](const auto& player) { return !player->HasClip(clip); });
        if (players.empty()) throw std::invalid_argument(fmt::format("{} has no clip \"{}\"", subject.GetName(), clip));
        for (const Ref<Animation>& player : players) player->Play(clip);
    }

    /// Returns the subject's triangle count.
    size_t Aim(Camera& camera, Node& subject, bool fit) const {
        Node& eye = camera.GetNode();
        if (_pitch >= 0) eye.SetRotation(FromEuler(Vec3(_pitch, 0, 0)));
        // A fitted subject starts from a known size, which also remains the final one when there
        // are no triangles to measure.
        camera.orthographicSize = fit ? kDefaultHalfHeight : camera.orthographicSize;
        // Taken after the pitch and the size are set, since the bounds are measured in this view's
        // plane and compared with its size.
        const View view = camera.GetView();
        const auto [bounds, triangles] = Measure(subject, view);
        if (fit && triangles > 0) {
            // The share of the view that the bounds fill. In a view of half size 20 by 15, bounds
            // of 20 by 24 fill 0.5 and 0.8; the larger share wins, and the new half height is 15 *
            // 0.8 * 1.1 = 13.2.
            const Vec2 excess = bounds.Size() / (2.0f * view.halfSize);
            camera.orthographicSize *= std::max(excess.x, excess.y) * kFrameMargin;
            // Moves the eye only sideways and up or down in its own plane; the zero keeps its
            // depth.
            eye.SetPosition(view.eye + view.axes * Vec3(bounds.Center(), 0));
        }
        // These come after the fit and override it. Two numbers lie on the ground: 3,4 means X 3,
        // Y 0, Z 4.
        if (_at.size() >= 2) eye.SetPosition(Vec3(_at.front(), _at.size() > 2 ? _at[1] : 0, _at.back()));
        if (_halfHeight > 0) camera.orthographicSize = static_cast<float>(_halfHeight);
        // Divides whatever size was settled above, so --half-height 60 with --zoom 2 shows 30.
        camera.orthographicSize /= static_cast<float>(_zoom);
        if (_transparent) camera.background.a = 0;
        return triangles;
    }

    std::vector<std::string> _paths;
    std::vector<std::string> _clips;
    std::vector<double> _times;
    std::vector<std::string> _materials;
    std::vector<double> _outfit;
    std::vector<double> _yaws;
    // Negative means not given, since 0 is a pitch of its own: looking level.
    double _pitch = -1;
    std::vector<double> _at;
    double _halfHeight = 0;
    double _zoom = 1;
    bool _fit = false;
    std::vector<std::string> _shown;
    std::vector<std::string> _hidden;
    bool _transparent = false;
    std::vector<std::string> _languages;
    int _columns = 0;
};

}  // namespace

template class CommandType<Preview>;
